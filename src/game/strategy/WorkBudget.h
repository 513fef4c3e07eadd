#pragma once
#include <chrono>

// A share of one frame's time for work cut into small steps: the work asks
// after each step whether the share is spent and, if so, stops where it is
// and goes on at the next frame.
class WorkBudget {
public:
    using Clock = std::chrono::steady_clock;

    explicit WorkBudget(std::chrono::microseconds share) : end_(Clock::now() + share) {}
    // For commands and tests that want the whole answer at once.
    static WorkBudget Unlimited() { return WorkBudget(Clock::time_point::max()); }

    bool Spent() const { return end_ != Clock::time_point::max() && Clock::now() >= end_; }

private:
    explicit WorkBudget(Clock::time_point end) : end_(end) {}

    Clock::time_point end_;
};
