#include "platform/sdl/WindowSize.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Viewport.h"

namespace plat {
namespace {
constexpr int kTitleBarAllowance = 40;  // usable bounds leave out panels, not our own decorations
constexpr float kSmallestScale = 0.1f;  // a display that reports no usable area still gets a window
}  // namespace

WindowSize FitWindowToDisplay(int usableWidth, int usableHeight) {
    const float fitWidth = usableWidth / eng::Viewport::kReferenceWidth;
    const float fitHeight = (usableHeight - kTitleBarAllowance) / eng::Viewport::kReferenceHeight;
    const float scale = std::max(kSmallestScale, std::min({1.0f, fitWidth, fitHeight}));
    return {static_cast<int>(std::lround(eng::Viewport::kReferenceWidth * scale)),
            static_cast<int>(std::lround(eng::Viewport::kReferenceHeight * scale))};
}

}  // namespace plat
