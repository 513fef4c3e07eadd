#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Runtime.h"
#include "engine/services/Platform.h"
#include "engine/services/StateReport.h"

namespace plat {

// The operating system of a headless run. A screenshot draws the runtime's
// last frame offscreen; a URL is not opened but kept, shown to scripts as
// the state value "openedUrl".
class HeadlessPlatform final : public eng::IPlatform {
public:
    // A relative screenshot path lies in dataDir, when there is one.
    explicit HeadlessPlatform(const eng::Runtime& runtime, std::optional<std::filesystem::path> dataDir = std::nullopt);
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    bool CaptureScreenshot(const std::string& path) override;
    bool OpenURL(const std::string& url) override;

private:
    const eng::Runtime& runtime_;
    std::optional<std::filesystem::path> dataDir_;
    std::string openedUrl_;
    eng::Subscription report_;  // last: it ends before the value it reads
};

}  // namespace plat
