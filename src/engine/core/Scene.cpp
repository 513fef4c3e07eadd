/*
 * Owns a scene's root objects and drives their wake-up and teardown. Roots enter through AdoptRoot
 * and leave through ReleaseRoot, which keep the root's scene_ pointer in step with the list.
 * GoLive wakes a scene that was built asleep, and Unload switches the objects off, tears down
 * their components and only then frees them.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace eng {

Scene::~Scene() { roots_.clear(); }

SceneObject& Scene::CreateRoot(std::string name) {
    auto root = std::make_unique<SceneObject>(std::move(name));
    SceneObject& ref = *root;
    AdoptRoot(std::move(root));
    ref.PropagateActive(live_);  // a root made in a live scene is shown at once
    return ref;
}

void Scene::AdoptRoot(std::unique_ptr<SceneObject> root, int index) {
    root->scene_ = this;
    root->parent_ = nullptr;
    // A negative index or one past the size appends; an index equal to the size also lands at the
    // end.
    if (index < 0 || index > static_cast<int>(roots_.size()))
        roots_.push_back(std::move(root));
    else
        roots_.insert(roots_.begin() + index, std::move(root));
}

std::unique_ptr<SceneObject> Scene::ReleaseRoot(SceneObject& root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == &root; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<SceneObject> out = std::move(*it);
    roots_.erase(it);
    out->scene_ = nullptr;
    return out;
}

SceneObject* Scene::Find(std::string_view fullPath) const {
    if (!fullPath.empty() && fullPath.front() == '/') fullPath.remove_prefix(1);
    auto slash = fullPath.find('/');
    // "/Root/a/b" picks the root "Root" and hands "a/b" to its own Find. The first root with that
    // name decides the result, even if the rest of the path fails there.
    std::string_view rootName = fullPath.substr(0, slash);
    for (auto& r : roots_)
        if (r->name() == rootName)
            return slash == std::string_view::npos ? r.get() : r->Find(fullPath.substr(slash + 1));
    return nullptr;
}

void Scene::GoLive() {
    live_ = true;
    // A root may move to the persistent scene as it wakes, so walk the roots as they were.
    std::vector<SceneObject*> roots;
    for (auto& root : roots_) roots.push_back(root.get());
    for (SceneObject* root : roots) root->PropagateActive(true);
}

void Scene::Unload() {
    for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->PropagateActive(false);
    // A pass of its own before the roots are freed, so an OnDestroy can still reach other objects
    // of the scene.
    for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->DestroyComponents();
    live_ = false;
    roots_.clear();
}

}  // namespace eng
