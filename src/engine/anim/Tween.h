#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/anim/Ease.h"
#include "engine/anim/TweenTrack.h"
#include "engine/core/Object.h"

namespace eng {

enum class LoopType {
    Restart,  // every loop runs from the start value to the end value
    Yoyo,     // every other loop runs back from the end value to the start value
};

// One running animation: time -> progress (delay, duration, loops, ease) ->
// property (its track). Made by the eng::tween functions, which return the
// handle; the setters chain:
//   tween::Scale(obj, 1.2f, 0.3f)->SetEase(Ease::OutBack)->SetDelay(0.2f)->OnComplete(fn);
// A tween stops silently once its target object is gone.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    static constexpr int kInfiniteLoops = -1;

    std::shared_ptr<Tween> SetEase(Ease ease);
    // Seconds before the first loop; the start value is read when it ends.
    std::shared_ptr<Tween> SetDelay(float seconds);
    // loops: how many times to run; kInfiniteLoops (any negative) for ever; 0 counts as 1.
    std::shared_ptr<Tween> SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value becomes start + the given value.
    std::shared_ptr<Tween> SetRelative(bool relative = true);
    // Runs on real time, unaffected by the time scale (a paused game's menu).
    std::shared_ptr<Tween> SetUnscaledTime(bool unscaled = true);
    std::shared_ptr<Tween> OnComplete(std::function<void()> action);

    // Jumps to where the last loop ends (the start value after an even number
    // of yoyo loops, the end value otherwise and for endless tweens) and runs
    // the completion action. Does nothing once the tween has stopped, so the
    // action runs exactly once.
    void Complete();
    // Stops where it is; the completion action never runs.
    void Kill();

    // Still animating: not completed, not killed and its target still exists.
    bool isActive() const;
    bool isComplete() const { return state_ == State::Completed; }
    bool IsTargeting(const Object& object) const { return target_ == &object; }

private:
    friend class TweenRunner;
    enum class State { Waiting, Running, Completed, Killed };
    struct Position {
        float progress;
        bool finished;
    };

    Tween(const Object& target, float duration, std::unique_ptr<TweenTrack> track);
    void Advance(float scaledDelta, float unscaledDelta);
    bool CheckTarget();
    void Begin();
    Position Locate(double played) const;
    float FinalProgress() const;
    void Finish(float progress);

    const Object* target_;
    std::weak_ptr<const void> targetLife_;
    std::unique_ptr<TweenTrack> track_;
    std::function<void()> onComplete_;
    double elapsed_ = 0;
    float duration_;
    float delay_ = 0;
    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool relative_ = false;
    bool unscaled_ = false;
    State state_ = State::Waiting;
    std::int64_t bornFrame_ = 0;
};

}  // namespace eng
