/*
 * Draws a word onto a picture by turning its glyphs into a coverage mask and pouring paints
 * through copies of that mask. Draw sets up a layer around the box, DrawLayer stacks the effects
 * on it from back to front, and Composite lays the result on the target. Shape is the one place
 * that asks for the font, which is loaded on first use and kept for later words.
 */
#include "game/art/Lettering.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Raster.h"

namespace art {
namespace {
// The rows the letters' ink spans, so the gradient runs over the letters, not the box.
std::pair<float, float> InkRows(const Mask& mask) {
    // Starts inverted, so a mask without ink leaves bottom below top in value and gets the full
    // height instead of an empty span.
    int top = mask.height(), bottom = -1;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (mask.At(x, y) > 0.5f) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                break;
            }
    if (bottom < top) return {0.0f, static_cast<float>(mask.height())};
    return {static_cast<float>(top), static_cast<float>(bottom + 1)};
}
}  // namespace

Lettering::Lettering() = default;

Lettering::~Lettering() = default;

eng::Font* Lettering::font() {
    if (!tried_) {
        // Set before the load, so a font that failed to load is not read again for each word;
        // later calls just return null.
        tried_ = true;
        font_ = std::make_unique<eng::Font>(256, 2048);
        font_->Load(eng::Assets::Source().ReadFont(eng::FontStyle::Bold));
    }
    return font_->loaded() ? font_.get() : nullptr;
}

Mask Lettering::Shape(std::string_view text, const eng::Rect& box, float size, int width, int height) {
    eng::Bitmap letters(width, height);
    if (eng::Font* f = font()) {
        eng::TextStyle style;
        style.size = size;
        style.hAlign = eng::HAlign::Center;
        style.vAlign = eng::VAlign::Middle;
        style.bestFit = true;
        style.minSize = 6;
        eng::Raster(letters).DrawText(*f, text, box, style, eng::Paint::Solid(eng::Color::White()));
    }
    return Mask::OfAlpha(letters);
}

void Lettering::Draw(eng::Bitmap& target, std::string_view text, const eng::Rect& box, const LetterStyle& style) {
    // Work on a layer just large enough for the letters and their effects, not the whole picture.
    const float margin = style.outlineWidth + style.glowRadius * 3.5f + style.shadowBlur * 3 +
                         std::max(std::abs(style.shadowOffset.x), std::abs(style.shadowOffset.y)) + 2;
    // With outline 7, glow 16, shadow blur 3 and offset 6 the margin is 7 + 56 + 9 + 6 + 2 = 80
    // pixels. Edges round outward and stop at the target; a box that misses it even with the
    // margin draws nothing.
    const int x0 = std::max(0, static_cast<int>(std::floor(box.x - margin)));
    const int y0 = std::max(0, static_cast<int>(std::floor(box.y - margin)));
    const int x1 = std::min(target.width, static_cast<int>(std::ceil(box.xMax() + margin)));
    const int y1 = std::min(target.height, static_cast<int>(std::ceil(box.yMax() + margin)));
    if (x1 <= x0 || y1 <= y0) return;
    eng::Bitmap layer(x1 - x0, y1 - y0);
    const float dx = static_cast<float>(x0), dy = static_cast<float>(y0);
    DrawLayer(layer, text, {box.x - dx, box.y - dy, box.width, box.height}, style);
    Composite(target, layer, x0, y0);
}

void Lettering::DrawLayer(eng::Bitmap& target, std::string_view text, const eng::Rect& box, const LetterStyle& style) {
    const Mask letters = Shape(text, box, style.size, target.width, target.height);
    const Mask body = style.outlineWidth > 0 ? letters.Dilated(style.outlineWidth) : letters;
    if (style.glow.a > 0) {
        // Blur works in place, so it gets a copy: body is still needed sharp for the shadow and
        // the outline.
        Mask glow = body;
        PaintThrough(target, glow.Blur(style.glowRadius), eng::Paint::Solid(style.glow));
    }
    if (style.shadow.a > 0) {
        Mask shadow = body.Shifted(static_cast<int>(style.shadowOffset.x), static_cast<int>(style.shadowOffset.y));
        if (style.shadowBlur > 0) shadow.Blur(style.shadowBlur);
        PaintThrough(target, shadow, eng::Paint::Solid(style.shadow));
    }
    // The whole thickened shape is filled, and the letters painted last cover its middle, leaving
    // a rim.
    if (style.outlineWidth > 0) PaintThrough(target, body, eng::Paint::Solid(style.outline));
    const auto [top, bottom] = InkRows(letters);
    PaintThrough(target, letters, eng::Paint::Linear({0, top}, {0, bottom}, style.fill));
}

}  // namespace art
