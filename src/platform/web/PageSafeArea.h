#pragma once
#include "engine/render/Viewport.h"

namespace plat::web {

// The bands of the page's canvas that a phone's notch, status bar and home
// indicator cover (the page's env(safe-area-inset-*)), in canvas pixels;
// zero where the browser reports none.
eng::SafeInsets PageSafeInsets();

}  // namespace plat::web
