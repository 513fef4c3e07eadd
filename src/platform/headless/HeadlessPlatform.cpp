/*
 * Serves the game's system calls in a headless run, drawing screenshots from the runtime's draw
 * list and publishing the latest URL.
 */
#include "platform/headless/HeadlessPlatform.h"

#include "platform/sdl/OffscreenCapture.h"

namespace plat {

HeadlessPlatform::HeadlessPlatform(const eng::Runtime& runtime, std::optional<std::filesystem::path> dataDir)
    : runtime_(runtime), dataDir_(std::move(dataDir)), report_(eng::StateReport::Register("openedUrl", [this] { return openedUrl_; })) {}

bool HeadlessPlatform::CaptureScreenshot(const std::string& path) {
    return OffscreenCapture::SaveScreenshot(runtime_.drawList(), dataDir_, path);
}

bool HeadlessPlatform::OpenURL(const std::string& url) {
    openedUrl_ = url;
    // Reports success, so the caller carries on as if it had opened.
    return true;
}

}  // namespace plat
