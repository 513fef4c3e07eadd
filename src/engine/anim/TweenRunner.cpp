/*
 * Holds the tweens and steps them from Update. Play stamps a tween with the current frame, which
 * Update uses to skip it until a later one. Stopped tweens can linger in the list until Update
 * erases them, so the queries test isActive too.
 */
#include "engine/anim/TweenRunner.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace eng {

std::shared_ptr<Tween> TweenRunner::Play(const Object& target, float duration, std::unique_ptr<TweenTrack> track) {
    // Plain new, because make_shared cannot reach the private constructor that this class uses as
    // a friend.
    std::shared_ptr<Tween> tween(new Tween(target, duration, std::move(track)));
    tween->bornFrame_ = Runtime::current().clock().frame;
    tweens_.push_back(tween);
    return tween;
}

void TweenRunner::Update(float scaledDelta, float unscaledDelta) {
    const std::int64_t frame = Runtime::current().clock().frame;
    const std::size_t running = tweens_.size();
    // Callbacks may add tweens or clear the list, so the loop indexes up to the old count and
    // rechecks the current size.
    for (std::size_t i = 0; i < running && i < tweens_.size(); ++i) {
        const std::shared_ptr<Tween> tween = tweens_[i];  // survives a Clear from its own callbacks
        if (tween->bornFrame_ != frame) tween->Advance(scaledDelta, unscaledDelta);
    }
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t->isActive(); });
}

void TweenRunner::Clear() {
    // Callers may still hold handles; killing first makes those report inactive.
    for (auto& t : tweens_) t->Kill();
    tweens_.clear();
}

int TweenRunner::KillTweensOf(const Object& target, bool complete) {
    int stopped = 0;
    // Without this fixed count, a completion action that starts another tween on the same target
    // could keep the loop going for ever.
    const std::size_t existing = tweens_.size();
    for (std::size_t i = 0; i < existing && i < tweens_.size(); ++i) {
        const std::shared_ptr<Tween> tween = tweens_[i];
        if (!tween->IsTargeting(target) || !tween->isActive()) continue;
        ++stopped;
        if (complete)
            tween->Complete();
        else
            tween->Kill();
    }
    return stopped;
}

bool TweenRunner::IsTweening(const Object& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const std::shared_ptr<Tween>& t) { return t->IsTargeting(target) && t->isActive(); });
}

std::size_t TweenRunner::count() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<Tween>& t) { return t->isActive(); }));
}

}  // namespace eng
