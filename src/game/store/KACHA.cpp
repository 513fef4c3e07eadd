/*
 * Saves a screenshot when G is pressed: Update starts Capture, which builds the file name, waits
 * for the frame to end and tells del_ScreenshotSaved on success.
 */
#include "game/store/KACHA.h"

#include "engine/core/Instance.h"
#include "engine/input/Input.h"
#include "engine/services/Platform.h"

eng::Ref<KACHA>& KACHA::instance() { return eng::InstanceOf<KACHA>(); }

void KACHA::Awake() { instance() = this; }

void KACHA::OnDestroy() {
    if (instance() == this) instance() = nullptr;
}

std::string KACHA::FileName(const eng::DateTime& now) {
    std::string name = "KACHA/\u622a\u56fe";
    // Without leading zeros, month 1 day 12 and month 11 day 2 both give "112", so names can
    // coincide.
    for (int part : {now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second()})
        name += std::to_string(part);
    return name + ".png";
}

void KACHA::Update() {
    if (eng::Input::GetKeyDown(eng::Key::G)) StartCoroutine(Capture());
}

eng::Routine KACHA::Capture() {
    const std::string file = FileName(eng::Clock::Now());
    // The name is fixed before this wait, so it carries the moment of the key press.
    co_await eng::EndOfFrame{};
    // The platform logs why a capture failed; nothing else depends on it.
    if (eng::Platform::Current().CaptureScreenshot(file)) del_ScreenshotSaved.Invoke();
    co_await eng::NextFrame{};
    co_await eng::EndOfFrame{};
}
