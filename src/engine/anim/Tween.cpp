/*
 * Moves a tween from waiting through running to completed or killed. Advance adds up time and,
 * once the delay has passed, has Locate turn it into eased progress for the track to write;
 * Complete skips straight to the final progress. Both check the target's lifetime token first,
 * since the track may write to that target.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {
namespace {
// The routines' slack: 30 frames of 1/60 s make 0.5 s, not a hair less.
constexpr double kSlack = 5e-7;

// NaN, infinite and negative times become 0. With a duration of 0 the tween finishes on the first
// Advance that reaches the end of its delay.
float NonNegative(float seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f; }
}  // namespace

Tween::Tween(const Object& target, float duration, std::unique_ptr<TweenTrack> track)
    : target_(&target), targetLife_(target.lifetime()), track_(std::move(track)), duration_(NonNegative(duration)) {}

std::shared_ptr<Tween> Tween::SetEase(Ease ease) {
    ease_ = ease;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetDelay(float seconds) {
    delay_ = NonNegative(seconds);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? kInfiniteLoops : std::max(loops, 1);
    loopType_ = type;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetRelative(bool relative) {
    relative_ = relative;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetUnscaledTime(bool unscaled) {
    unscaled_ = unscaled;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::OnComplete(std::function<void()> action) {
    onComplete_ = std::move(action);
    return shared_from_this();
}

bool Tween::isActive() const {
    return (state_ == State::Waiting || state_ == State::Running) && !targetLife_.expired();
}

void Tween::Complete() {
    if (!CheckTarget()) return;
    // The track must read its start value before anything is applied, even when the delay is cut
    // short.
    if (state_ == State::Waiting) Begin();
    Finish(FinalProgress());
}

void Tween::Kill() {
    if (state_ == State::Waiting || state_ == State::Running) state_ = State::Killed;
}

void Tween::Advance(float scaledDelta, float unscaledDelta) {
    if (!CheckTarget()) return;
    elapsed_ += unscaled_ ? unscaledDelta : scaledDelta;
    const double played = elapsed_ - delay_;
    if (played + kSlack < 0) return;
    if (state_ == State::Waiting) Begin();
    const Position at = Locate(std::max(played, 0.0));
    if (at.finished)
        Finish(at.progress);
    else
        track_->Apply(at.progress);
}

bool Tween::CheckTarget() {
    if (!isActive()) {
        // A lost target ends as Killed, so the completion action does not run.
        if (state_ != State::Completed) state_ = State::Killed;
        return false;
    }
    return true;
}

void Tween::Begin() {
    state_ = State::Running;
    track_->Begin(relative_);
}

// Example: duration 0.5, three yoyo loops, played 0.8. 0.8 / 0.5 = 1.6 gives loop 1 and t = 0.6;
// loop 1 is odd and runs backwards, so the ease receives 0.4.
Tween::Position Tween::Locate(double played) const {
    if (duration_ <= 0) return {FinalProgress(), true};
    if (loops_ != kInfiniteLoops && played + kSlack >= static_cast<double>(duration_) * loops_)
        return {FinalProgress(), true};
    const double loop = std::floor((played + kSlack) / duration_);
    // The slack can round loop up just before a boundary, which makes the difference slightly
    // negative; the clamp turns that into 0.
    const auto t = static_cast<float>(std::clamp(played / duration_ - loop, 0.0, 1.0));
    const bool backwards = loopType_ == LoopType::Yoyo && std::fmod(loop, 2.0) == 1.0;
    return {EaseValue(ease_, backwards ? 1 - t : t), false};
}

float Tween::FinalProgress() const {
    const bool endsBack = loopType_ == LoopType::Yoyo && loops_ != kInfiniteLoops && loops_ % 2 == 0;
    return endsBack ? 0.0f : 1.0f;
}

void Tween::Finish(float progress) {
    // Set before the setter and the action run, so a Complete or Kill called from either does
    // nothing.
    state_ = State::Completed;
    track_->Apply(progress);
    if (auto action = std::exchange(onComplete_, nullptr)) action();
}

}  // namespace eng
