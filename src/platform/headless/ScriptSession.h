#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Runtime.h"
#include "engine/services/ScriptCommands.h"
#include "platform/headless/FrameStats.h"
#include "platform/headless/SimulatedClock.h"

namespace plat {

// What the driver's commands work on: the runtime, stepped in frames of
// exactly 1/60 s with the clock moving along, and the objects of its live scenes.
class ScriptSession {
public:
    static constexpr double kFrameSeconds = 1.0 / SimulatedClock::kFramesPerSecond;
    static constexpr int kOutputWidth = 720, kOutputHeight = 1280;

    ScriptSession(eng::Runtime& runtime, SimulatedClock& clock);

    eng::Runtime& runtime() const { return runtime_; }
    SimulatedClock& clock() const { return clock_; }
    FrameStats& stats() { return stats_; }

    void RunFrames(std::int64_t count);
    // From now on each frame waits out its 1/60 s of wall-clock time, so a
    // sound device running beside the session hears it as a window would.
    void PaceToWallClock();

    // The one object a script PATH names, or why there is not exactly one.
    struct Found {
        eng::SceneObject* object = nullptr;
        eng::ScriptOutcome error;
    };
    Found Find(const std::string& path) const;

    // `state`: frame, time, timeScale, clock and scene, then what the game registered.
    std::vector<std::pair<std::string, std::string>> StateValues() const;

private:
    void WaitOutFrame();

    eng::Runtime& runtime_;
    SimulatedClock& clock_;
    FrameStats stats_;
    std::optional<std::chrono::steady_clock::time_point> nextFrameDue_;
};

}  // namespace plat
