#pragma once
#include "engine/Runtime.h"
#include "engine/services/Platform.h"

namespace plat {

// The operating system as the windowed game sees it. A screenshot is the
// runtime's last finished frame (the one on screen), drawn again offscreen.
class SdlPlatform final : public eng::IPlatform {
public:
    explicit SdlPlatform(const eng::Runtime& runtime) : runtime_(runtime) {}

    bool CaptureScreenshot(const std::string& path) override;
    bool OpenURL(const std::string& url) override;  // in the desktop's browser

private:
    const eng::Runtime& runtime_;
};

}  // namespace plat
