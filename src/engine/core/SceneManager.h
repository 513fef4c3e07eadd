#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace eng {

// A scene in the scene list: built by code, in steps so that a background
// load can spread the work over frames and report true progress.
struct SceneDefinition {
    std::string name;
    std::vector<std::function<void(Scene&)>> steps;
};

class AsyncLoad {
public:
    float progress() const { return progress_; }  // 0 .. 1
    bool isDone() const { return done_; }

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
};

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    // The scene list, in order; positions are build indexes.
    int Register(SceneDefinition definition);
    int IndexOf(const std::string& name) const;  // -1 when unknown
    std::size_t sceneCount() const { return definitions_.size(); }

    // Opens a scene at the frame's end, replacing the active one.
    bool LoadScene(const std::string& name);
    bool LoadScene(int buildIndex);
    // Builds a scene one step per frame while the active one keeps running;
    // it replaces the active scene at the end of the frame its last step ran.
    std::shared_ptr<AsyncLoad> LoadSceneAsync(int buildIndex);
    std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);

    Scene* activeScene() const { return active_.get(); }
    // Objects moved here live across scene switches.
    Scene& persistentScene() { return *persistent_; }
    void DontDestroyOnLoad(SceneObject& object);

    // Live scenes in search order: the active scene, then the persistent one.
    // A value with room for both, so the look-ups of every frame allocate nothing.
    class LiveScenes {
    public:
        void Add(Scene* scene) { scenes_[count_++] = scene; }
        Scene* const* begin() const { return scenes_.data(); }
        Scene* const* end() const { return scenes_.data() + count_; }

    private:
        std::array<Scene*, 2> scenes_{};
        std::size_t count_ = 0;
    };
    LiveScenes liveScenes() const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // Frame hooks used by the runtime.
    void StepBackgroundLoad();
    void ApplyPendingLoad();
    void UnloadAll();

private:
    void Open(int buildIndex);
    struct Pending {
        int buildIndex = -1;
        std::shared_ptr<AsyncLoad> async;
        std::unique_ptr<Scene> staged;
        std::size_t nextStep = 0;
    };
    std::vector<SceneDefinition> definitions_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Pending> pending_;
};

template <class T>
T* SceneManager::FindObjectOfType(bool includeInactive) const {
    for (Scene* s : liveScenes())
        for (auto& root : s->roots())
            if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneManager::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Scene* s : liveScenes())
        for (auto& root : s->roots())
            for (auto* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

}  // namespace eng
