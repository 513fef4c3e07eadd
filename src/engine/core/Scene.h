#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"

namespace eng {

// A scene: a name, its position in the scene list and its root objects.
// While it is being built (not yet live) its objects stay asleep: no Awake,
// no OnEnable until the scene goes live.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLive() const { return live_; }

    SceneObject& CreateRoot(std::string name);
    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
    // "/Root/a/b" or "Root/a/b": the full path from a root.
    SceneObject* Find(std::string_view fullPath) const;

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class Instantiator;
    void AdoptRoot(std::unique_ptr<SceneObject> root, int index = -1);
    std::unique_ptr<SceneObject> ReleaseRoot(SceneObject& root);
    void GoLive();
    void Unload();

    std::string name_;
    int buildIndex_;
    bool live_ = false;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace eng
