#pragma once
#include <string>

#include "engine/services/Platform.h"

namespace plat::web {

// The browser as the game sees it: a screenshot is the canvas as shown,
// offered as a download named after the path's file name; a link opens in
// a new tab.
class WebPlatform final : public eng::IPlatform {
public:
    bool CaptureScreenshot(const std::string& path) override;
    bool OpenURL(const std::string& url) override;
};

}  // namespace plat::web
