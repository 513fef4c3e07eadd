/*
 * Steps the runtime in fixed frames, keeping the simulated clock and the CPU statistics in step,
 * and answers commands' questions about objects and state. Waiting for real time is optional and
 * changes only when frames run, not how much game time each one advances.
 */
#include "platform/headless/ScriptSession.h"

#include <thread>

#include "engine/core/ObjectPath.h"
#include "engine/input/Input.h"
#include "engine/services/StateReport.h"
#include "platform/headless/ScriptText.h"

namespace plat {

ScriptSession::ScriptSession(eng::Runtime& runtime, SimulatedClock& clock) : runtime_(runtime), clock_(clock) {
    runtime_.SetOutputSize(kOutputWidth, kOutputHeight);
    eng::Input::Reset();
}

void ScriptSession::RunFrames(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
        // Only the frame itself is measured; moving the clock and sleeping stay outside the
        // statistics.
        const double before = FrameStats::ThreadCpuSeconds();
        runtime_.RunFrame(kFrameSeconds);
        stats_.Add(FrameStats::ThreadCpuSeconds() - before);
        clock_.AdvanceFrame();
        WaitOutFrame();
    }
}

void ScriptSession::PaceToWallClock() { nextFrameDue_ = std::chrono::steady_clock::now(); }

void ScriptSession::WaitOutFrame() {
    // Empty until PaceToWallClock is called; without it frames run as fast as they can. The due
    // time grows by one period from the previous due time, not from now, so after a late frame the
    // following waits are shorter until the pace is regained.
    if (!nextFrameDue_) return;
    *nextFrameDue_ += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(kFrameSeconds));
    std::this_thread::sleep_until(*nextFrameDue_);
}

ScriptSession::Found ScriptSession::Find(const std::string& written) const {
    eng::ObjectPath::Found found = eng::ObjectPath(written).FindOne(runtime_.scenes());
    if (!found.object) return {nullptr, eng::ScriptOutcome::Error(std::move(found.error))};
    return {found.object, {}};
}

std::vector<std::pair<std::string, std::string>> ScriptSession::StateValues() const {
    const eng::Scene* scene = runtime_.scenes().activeScene();
    std::vector<std::pair<std::string, std::string>> values{
        {"frame", std::to_string(runtime_.clock().frame)},
        {"time", script_text::ShortNumber(runtime_.clock().scaledTime)},
        {"timeScale", script_text::ShortNumber(runtime_.timeScale())},
        {"clock", clock_.Now().ToString()},
        {"scene", scene ? scene->name() : ""},
    };
    for (auto& value : eng::StateReport::Values()) values.push_back(std::move(value));
    return values;
}

}  // namespace plat
