#include "platform/headless/HeadlessPlatform.h"

#include "platform/sdl/OffscreenCapture.h"

namespace plat {

HeadlessPlatform::HeadlessPlatform(const eng::Runtime& runtime)
    : runtime_(runtime), report_(eng::StateReport::Register("openedUrl", [this] { return openedUrl_; })) {}

bool HeadlessPlatform::CaptureScreenshot(const std::string& path) {
    return OffscreenCapture::SavePng(runtime_.drawList(), path);
}

bool HeadlessPlatform::OpenURL(const std::string& url) {
    openedUrl_ = url;
    return true;
}

}  // namespace plat
