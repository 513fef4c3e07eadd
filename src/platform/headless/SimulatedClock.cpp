/*
 * Derives both times from whole frame counts.
 */
#include "platform/headless/SimulatedClock.h"

namespace plat {

void SimulatedClock::Set(eng::DateTime now) {
    base_ = now;
    framesSinceSet_ = 0;
    clock_->Set(now);
}

void SimulatedClock::AdvanceFrame() {
    ++framesSinceSet_;
    ++frames_;
    // Worked out from the total since Set, so rounding does not build up from frame to frame.
    const std::int64_t elapsed = framesSinceSet_ * eng::DateTime::kTicksPerSecond / kFramesPerSecond;
    clock_->Set(eng::DateTime::FromTicks(base_.Ticks() + elapsed));
    clock_->AdvanceMonotonic(frames_ * eng::DateTime::kTicksPerSecond / kFramesPerSecond - clock_->MonotonicTicks());
}

}  // namespace plat
