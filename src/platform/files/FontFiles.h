#pragma once
#include "engine/services/Assets.h"

namespace plat {

// Where Debian's fonts-dejavu-core puts the game's two faces.
inline constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype/dejavu";

inline constexpr const char* FontFileName(eng::FontStyle style) {
    return style == eng::FontStyle::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
}

}  // namespace plat
