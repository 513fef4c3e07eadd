#pragma once
#include <cstdint>
#include <string>

namespace plat {

// CPU time the frames took on the running thread, gathered between reports.
class FrameStats {
public:
    // CPU seconds this thread has used so far.
    static double ThreadCpuSeconds();

    void Add(double cpuSeconds);
    // "frames=N cpuMeanMs=X cpuMaxMs=Y" for the frames since the last report, then starts afresh.
    std::string TakeReport();

private:
    std::int64_t frames_ = 0;
    double total_ = 0, max_ = 0;
};

}  // namespace plat
