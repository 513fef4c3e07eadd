/*
 * Keeps a deadline that moves on one period per frame, so a slightly late frame shortens the next
 * sleep.
 */
#include "platform/sdl/FramePacer.h"

#include <algorithm>

namespace plat {

double FramePacer::BeginFrame(double now) {
    if (!started_) {
        started_ = true;
        frameStart_ = now;
        deadline_ = now + period_;
        return period_;
    }
    const double elapsed = now - frameStart_;
    frameStart_ = now;
    return std::clamp(elapsed, 0.0, kMaxFrameSeconds);
}

double FramePacer::SecondsToSleep(double now) {
    const double left = deadline_ - now;
    // At 60 frames a second, 20 ms late is past the 16.7 ms limit and restarts the schedule.
    if (left < -period_) {
        deadline_ = now + period_;
        return 0;
    }
    deadline_ += period_;
    return std::max(left, 0.0);
}

}  // namespace plat
