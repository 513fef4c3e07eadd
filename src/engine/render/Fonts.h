#pragma once
#include "engine/render/Font.h"
#include "engine/services/Assets.h"

namespace eng {

// The game's two fonts, loaded once by the app from the asset source. Until
// then (or when a file is missing) the fonts exist but draw nothing, so text
// never crashes a screen.
class Fonts {
public:
    // Loads both; calling it again reloads in place, so Font references stay valid.
    static void Load();
    static Font& Get(FontStyle style);
    static Font& Regular() { return Get(FontStyle::Regular); }
    static Font& Bold() { return Get(FontStyle::Bold); }
};

}  // namespace eng
