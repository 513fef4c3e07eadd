#pragma once

namespace plat {

// Paces the windowed loop: how much game time each frame advances, and how
// long to sleep so frames start at a steady rate. Times are in seconds on any
// steady clock. A loop that falls more than a frame behind starts afresh from
// now instead of rushing through frames to catch up.
class FramePacer {
public:
    static constexpr double kDefaultRate = 60;
    static constexpr double kMaxFrameSeconds = 0.1;  // a stall (dragging the window) is not a leap in game time

    explicit FramePacer(double framesPerSecond = kDefaultRate) : period_(1 / framesPerSecond) {}

    // At the start of a frame: the seconds since the last frame began, at
    // most kMaxFrameSeconds; one period for the first frame.
    double BeginFrame(double now);
    // At the end of a frame: the seconds left before the next one is due.
    double SecondsToSleep(double now);

private:
    double period_;
    double frameStart_ = 0;
    double deadline_ = 0;
    bool started_ = false;
};

}  // namespace plat
