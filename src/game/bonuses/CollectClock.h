#pragma once
#include <cstdint>

// The seconds the timed collect waits in, on the scale of the wall clock's
// seconds since BaseTime, but not farmable by moving that clock. At the start
// of a run it reads the wall clock, never less than the latest second counted
// before (kept in the store with the step); from then on it counts real
// elapsed time only, whatever the wall clock does. A clock set back so costs
// no waiting already done, one set back and forward again gains nothing, and
// one set far ahead is gained once, at the next start.
class CollectClock {
public:
    // latestCounted: the latest second counted in an earlier run; none before the first.
    void Start(std::int64_t latestCounted);
    std::int64_t Now() const;

private:
    std::int64_t startFrom_ = 0;   // ticks since BaseTime the run started counting from
    std::int64_t startTicks_ = 0;  // the monotonic clock then
};
