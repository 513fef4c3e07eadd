#include "platform/headless/ScriptSession.h"

#include "engine/input/Input.h"
#include "engine/services/StateReport.h"
#include "platform/headless/ObjectPath.h"
#include "platform/headless/ScriptText.h"

namespace plat {
namespace {
// Enough names to tell the matches apart without flooding the line.
constexpr std::size_t kMatchesNamed = 4;

std::string AmbiguityMessage(const ObjectPath& path, const std::vector<eng::SceneObject*>& found) {
    std::string message =
        "ambiguous PATH \"" + path.written() + "\": " + std::to_string(found.size()) + " objects (";
    for (std::size_t i = 0; i < found.size() && i < kMatchesNamed; ++i) message += (i ? ", " : "") + found[i]->path();
    if (found.size() > kMatchesNamed) message += ", ...";
    return message + ")";
}
}  // namespace

ScriptSession::ScriptSession(eng::Runtime& runtime, SimulatedClock& clock) : runtime_(runtime), clock_(clock) {
    runtime_.SetOutputSize(kOutputWidth, kOutputHeight);
    eng::Input::Reset();
}

void ScriptSession::RunFrames(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
        const double before = FrameStats::ThreadCpuSeconds();
        runtime_.RunFrame(kFrameSeconds);
        stats_.Add(FrameStats::ThreadCpuSeconds() - before);
        clock_.AdvanceFrame();
    }
}

ScriptSession::Found ScriptSession::Find(const std::string& written) const {
    const ObjectPath path(written);
    if (!path.valid()) return {nullptr, eng::ScriptOutcome::Error("bad PATH \"" + written + "\"")};
    const auto found = path.FindAll(runtime_.scenes());
    if (found.empty()) return {nullptr, eng::ScriptOutcome::Error("no object at PATH \"" + written + "\"")};
    if (found.size() > 1) return {nullptr, eng::ScriptOutcome::Error(AmbiguityMessage(path, found))};
    return {found.front(), {}};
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
