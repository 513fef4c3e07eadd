#pragma once
#include <filesystem>
#include <optional>
#include "engine/Runtime.h"
#include "engine/services/Platform.h"

namespace plat {

// The operating system as the windowed game sees it. A screenshot is the
// runtime's last finished frame (the one on screen), drawn again offscreen.
class SdlPlatform final : public eng::IPlatform {
public:
    // A relative screenshot path lies in dataDir, when there is one.
    explicit SdlPlatform(const eng::Runtime& runtime, std::optional<std::filesystem::path> dataDir = std::nullopt)
        : runtime_(runtime), dataDir_(std::move(dataDir)) {}

    bool CaptureScreenshot(const std::string& path) override;
    bool OpenURL(const std::string& url) override;  // in the desktop's browser

private:
    const eng::Runtime& runtime_;
    std::optional<std::filesystem::path> dataDir_;
};

}  // namespace plat
