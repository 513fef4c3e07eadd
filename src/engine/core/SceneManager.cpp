/*
 * Keeps the scene list, one active scene and one persistent scene, and switches the active one. A
 * load call only records a request in pending_, where a newer request replaces an older one, and
 * ApplyPendingLoad carries it out later. A plain load unloads the old scene and then builds the
 * new one in one go. An async load builds a staged scene through repeated StepBackgroundLoad calls
 * and swaps it in once its steps are used up.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

namespace eng {

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    persistent_->GoLive();
}

SceneManager::~SceneManager() = default;

int SceneManager::Register(SceneDefinition definition) {
    definitions_.push_back(std::move(definition));
    return static_cast<int>(definitions_.size()) - 1;
}

int SceneManager::IndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < definitions_.size(); ++i)
        if (definitions_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool SceneManager::LoadScene(const std::string& name) { return LoadScene(IndexOf(name)); }

bool SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(definitions_.size())) return false;
    pending_ = std::make_unique<Pending>();
    pending_->buildIndex = buildIndex;
    return true;
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    return LoadSceneAsync(IndexOf(name));
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(int buildIndex) {
    // An unknown name arrives here as -1 from IndexOf and gives a null handle; a request already
    // pending is left as it was.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(definitions_.size())) return nullptr;
    pending_ = std::make_unique<Pending>();
    pending_->buildIndex = buildIndex;
    pending_->async = std::make_shared<AsyncLoad>();
    pending_->staged = std::make_unique<Scene>(definitions_[buildIndex].name, buildIndex);
    return pending_->async;
}

void SceneManager::DontDestroyOnLoad(SceneObject& object) {
    // Scenes list only roots, so the whole tree that holds the object moves, not just the object.
    SceneObject* root = &object;
    while (root->parent()) root = root->parent();
    if (root->scene() == persistent_.get()) return;
    Scene* from = root->scene();
    if (!from) return;
    persistent_->AdoptRoot(from->ReleaseRoot(*root));
}

SceneManager::LiveScenes SceneManager::liveScenes() const {
    LiveScenes out;
    // During Open the active scene is set but not yet live, so searches skip it until it is built.
    // A staged scene is not listed either.
    if (active_ && active_->isLive()) out.Add(active_.get());
    out.Add(persistent_.get());
    return out;
}

void SceneManager::StepBackgroundLoad() {
    if (!pending_ || !pending_->async) return;
    const auto& steps = definitions_[pending_->buildIndex].steps;
    // With four steps, progress reads 0.25 after the first call and 1 after the fourth; later
    // calls run no step.
    if (pending_->nextStep < steps.size()) steps[pending_->nextStep++](*pending_->staged);
    pending_->async->progress_ =
        steps.empty() ? 1.0f : static_cast<float>(pending_->nextStep) / static_cast<float>(steps.size());
}

void SceneManager::ApplyPendingLoad() {
    if (!pending_) return;
    if (pending_->async) {
        if (pending_->nextStep < definitions_[pending_->buildIndex].steps.size()) return;
        // Taken out of pending_ before any callback runs, so a load requested from an OnDestroy or
        // Awake is kept as a new request.
        std::unique_ptr<Pending> done = std::move(pending_);
        if (active_) active_->Unload();
        active_ = std::move(done->staged);
        done->async->progress_ = 1;
        // Marked done before GoLive, so components that wake in the new scene already see the load
        // as finished.
        done->async->done_ = true;
        active_->GoLive();
        return;
    }
    const int index = pending_->buildIndex;
    // The index is copied first because this frees the request; clearing it before Open keeps any
    // load requested while the scene opens.
    pending_.reset();
    Open(index);
}

void SceneManager::Open(int buildIndex) {
    if (active_) active_->Unload();
    active_ = std::make_unique<Scene>(definitions_[buildIndex].name, buildIndex);
    for (auto& step : definitions_[buildIndex].steps) step(*active_);
    active_->GoLive();
}

void SceneManager::UnloadAll() {
    pending_.reset();
    // The active scene goes first, so its teardown can still reach persistent objects.
    if (active_) active_->Unload();
    active_.reset();
    persistent_->Unload();
}

}  // namespace eng
