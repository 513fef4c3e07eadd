#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/Routine.h"
#include "engine/anim/TweenRunner.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/RuntimeContext.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Viewport.h"

namespace eng {

struct RuntimeClock {
    std::int64_t frame = 0;
    std::int64_t fixedTick = 0;
    double scaledTime = 0;
    double unscaledTime = 0;
    bool inEndOfFrame = false;
};

// Owns one running game: its context (every registry the engine keeps), its
// scenes, sequences, tweens and frame systems, and steps them one frame at a
// time in a fixed order:
//   pointer routing -> fixed ticks -> Start -> Update -> routines -> LateUpdate
//   -> tweens -> end-of-frame routines -> layout and draw list -> queued changes.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();
    static bool exists();

    RuntimeContext& context() { return context_; }
    SceneManager& scenes() { return scenes_; }
    RoutineScheduler& routines() { return routines_; }
    TweenRunner& tweens() { return tweens_; }
    const RuntimeClock& clock() const { return clock_; }
    const DrawList& drawList() const { return drawList_; }
    // Output size in pixels of the draw list (the window, or the reference size headless).
    void SetOutputSize(int width, int height);
    // What of the output a notch or home indicator covers, in its pixels.
    void SetSafeInsets(SafeInsets insets) { safeInsets_ = insets; }
    const SafeInsets& safeInsets() const { return safeInsets_; }
    void AddSystem(std::unique_ptr<FrameSystem> system);
    template <class T>
    T* system() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    void RunFrame(double unscaledDeltaSeconds);

    // Time, as read through eng::Time.
    float deltaTime() const { return inFixedTick_ ? Time::kFixedDeltaTime : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    void QueueDestroy(SceneObject& object);
    void QueueDestroy(Component& component);

private:
    void RunFixedTicks(double scaledDelta);
    void CollectBehaviours();
    void RunStarts();
    void ApplyDestroys();

    RuntimeContext context_;  // first: made before, and gone after, all that uses it
    SceneManager scenes_;
    RoutineScheduler routines_;
    TweenRunner tweens_;
    std::vector<std::unique_ptr<FrameSystem>> systems_;
    DrawList drawList_;
    SafeInsets safeInsets_;
    RuntimeClock clock_;
    float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
    double fixedAccumulator_ = 0;
    bool inFixedTick_ = false;
    std::vector<Component*> behaviours_;
    std::vector<Ref<SceneObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    Runtime* previous_ = nullptr;
};

}  // namespace eng
