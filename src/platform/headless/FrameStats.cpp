/*
 * Keeps a count, sum and maximum of frame times and reports them in milliseconds.
 */
#include "platform/headless/FrameStats.h"

#include <algorithm>
#include <ctime>

#include "platform/headless/ScriptText.h"

namespace plat {

double FrameStats::ThreadCpuSeconds() {
    timespec now{};
    // This clock stands still while the thread sleeps, so the difference between two readings on
    // one thread is work, not waiting.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void FrameStats::Add(double cpuSeconds) {
    ++frames_;
    total_ += cpuSeconds;
    max_ = std::max(max_, cpuSeconds);
}

std::string FrameStats::TakeReport() {
    // With no frames the mean is 0, avoiding a division by zero.
    const double mean = frames_ ? total_ / static_cast<double>(frames_) : 0;
    std::string report = "frames=" + std::to_string(frames_) + " cpuMeanMs=" + script_text::ThreeDecimals(mean * 1000) +
                         " cpuMaxMs=" + script_text::ThreeDecimals(max_ * 1000);
    *this = {};
    return report;
}

}  // namespace plat
