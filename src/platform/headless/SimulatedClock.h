#pragma once
#include <cstdint>
#include <memory>

#include "engine/services/Clock.h"

namespace plat {

// The headless run's local clock: a ManualClock that moves on with every
// simulated frame of 1/60 s (unscaled). Kept in whole frames since it was
// last set, so sixty frames are exactly one second on the clock. Setting it
// moves the wall clock only: the monotonic clock counts every frame run.
class SimulatedClock {
public:
    static constexpr int kFramesPerSecond = 60;
    // Until a script sets it: an ordinary day, out of every season the game dresses for.
    static eng::DateTime DefaultStart() { return eng::DateTime::FromParts(2026, 6, 1, 12); }

    SimulatedClock() : clock_(std::make_shared<eng::ManualClock>(DefaultStart())), base_(clock_->Now()) {}

    // The clock to install as the game's.
    std::shared_ptr<eng::ManualClock> clock() const { return clock_; }
    eng::DateTime Now() const { return clock_->Now(); }

    void Set(eng::DateTime now);
    void AdvanceFrame();

private:
    std::shared_ptr<eng::ManualClock> clock_;
    eng::DateTime base_;
    std::int64_t framesSinceSet_ = 0;
    std::int64_t frames_ = 0;
};

}  // namespace plat
