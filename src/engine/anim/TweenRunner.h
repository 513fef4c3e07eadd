#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/anim/Tween.h"

namespace eng {

// Advances every running tween once per frame, after LateUpdate. A tween
// started during a frame first moves in the next one, like a routine's wait,
// so a 0.5 s tween started before frame N lands on frame N + 29 at 1/60 s.
// Tweens may be started, completed and killed from inside a tween's setter
// or completion action.
class TweenRunner {
public:
    std::shared_ptr<Tween> Play(const Object& target, float duration, std::unique_ptr<TweenTrack> track);
    void Update(float scaledDelta, float unscaledDelta);
    void Clear();

    // Stops every active tween of target, completing each when asked; returns how many.
    int KillTweensOf(const Object& target, bool complete);
    bool IsTweening(const Object& target) const;
    std::size_t count() const;  // active tweens

private:
    std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace eng
