#include "game/machines/DealSpeed.h"

#include <algorithm>

#include "engine/core/RuntimeContext.h"
#include "engine/core/Time.h"
#include "game/presentation/DealSpeedChoice.h"

namespace {
// A timed step that follows the last one closely is timed from where that
// one was due, so several short steps can fall in one frame; any other is
// timed from now.
constexpr double kStepGap = 0.05;
constexpr double kSlack = 1e-6;

struct State {
    bool hurried = false;
    double lastDue = -1;
};
State& state() { return eng::RuntimeContext::Current().Get<State>(); }
}  // namespace

void DealSpeed::Hurry(bool isTrue) { state().hurried = isTrue; }
bool DealSpeed::IsHurried() { return state().hurried; }

float DealSpeed::Factor() {
    if (state().hurried) return 0;
    switch (DealSpeedChoice::Current()) {
        case DealSpeedChoice::kFast: return kFastFactor;
        case DealSpeedChoice::kInstant: return 0;
        default: return 1;
    }
}

eng::WaitUntil DealSpeed::Pause(float seconds) {
    const double now = eng::Time::time();
    const double from = now - state().lastDue <= kStepGap ? std::min(state().lastDue, now) : now;
    const double due = from + static_cast<double>(seconds * Factor());
    // A step of no length waits for the next frame, and the next step is timed from then.
    state().lastDue = seconds > 0 ? due : -1;
    const std::int64_t frame = seconds > 0 ? -1 : eng::Time::frameCount();
    return eng::WaitUntil{[due, frame] {
        return Factor() <= 0 || (eng::Time::frameCount() > frame && eng::Time::time() + kSlack >= due);
    }};
}
