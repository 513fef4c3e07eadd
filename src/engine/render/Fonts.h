#pragma once
#include <string>

#include "engine/render/Font.h"

namespace eng {

enum class FontStyle { Regular, Bold };

// The game's two fonts, set up once by the app. Until then (or when a file is
// missing) the fonts exist but draw nothing, so text never crashes a screen.
class Fonts {
public:
    static constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kDejaVuSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // Loads both; calling it again reloads in place, so Font references stay valid.
    static void Configure(const std::string& regularPath, const std::string& boldPath);
    static Font& Get(FontStyle style);
    static Font& Regular() { return Get(FontStyle::Regular); }
    static Font& Bold() { return Get(FontStyle::Bold); }
};

}  // namespace eng
