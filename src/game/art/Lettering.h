#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Font.h"
#include "engine/render/Paint.h"
#include "game/art/Mask.h"

namespace art {

// How a word is dressed: a vertical gradient over its letters, then optionally
// an outline, a drop shadow and a glow, each grown from the letter shapes.
struct LetterStyle {
    float size = 32;  // em size in pixels; shrunk when the word would not fit its box
    std::vector<eng::GradientStop> fill{{0, eng::Color::White()}, {1, eng::Color::White()}};
    eng::Color outline = eng::Color::Clear();
    float outlineWidth = 0;
    eng::Color shadow = eng::Color::Clear();
    eng::Vec2 shadowOffset{0, 0};
    float shadowBlur = 0;
    eng::Color glow = eng::Color::Clear();
    float glowRadius = 0;
};

// Words drawn into pictures with the game's bold font. It keeps a font of its
// own, so the large letter sizes the art uses never crowd the UI's glyph atlas.
// The font is read from the asset source at the first word; when it is
// missing no letters are drawn (and that is logged once).
class Lettering {
public:
    Lettering();
    ~Lettering();
    Lettering(const Lettering&) = delete;
    Lettering& operator=(const Lettering&) = delete;

    // The word centred in `box` of the target.
    void Draw(eng::Bitmap& target, std::string_view text, const eng::Rect& box, const LetterStyle& style);

private:
    eng::Font* font();
    // The letters' coverage, as a mask the size of the layer.
    Mask Shape(std::string_view text, const eng::Rect& box, float size, int width, int height);
    void DrawLayer(eng::Bitmap& layer, std::string_view text, const eng::Rect& box, const LetterStyle& style);

    std::unique_ptr<eng::Font> font_;
    bool tried_ = false;
};

}  // namespace art
