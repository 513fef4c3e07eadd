/*
 * Turns the shared looks of the art into raster fills and mask operations on one bitmap. Plain
 * shapes, outlines and shadows go through the raster; effects that depend on where shapes overlap
 * or on pixel position build a Mask and paint through it. Both routes end in the same bitmap, so
 * the order of calls is the order of layers. Take moves that bitmap out and has to be the last use
 * of a Painter.
 */
#include "game/art/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/art/Palette.h"
#include "game/art/Shapes.h"

namespace art {

// The raster is built on bitmap_, so bitmap_ must stay declared before raster_ in the class.
Painter::Painter(int width, int height) : bitmap_(width, height), raster_(bitmap_) {}

void Painter::Fill(const eng::Path& shape, const eng::Paint& paint, eng::FillRule rule) {
    raster_.Fill(shape, paint, rule);
}

void Painter::FillVertical(const eng::Path& shape, const eng::Rect& box, eng::Color top, eng::Color bottom) {
    FillVertical(shape, box, {{0, top}, {1, bottom}});
}

void Painter::FillVertical(const eng::Path& shape, const eng::Rect& box, std::vector<eng::GradientStop> stops) {
    // Both ends share one x, so colour changes only with height. The gradient spans the box, not
    // the shape, which lets several shapes share one run of colour.
    raster_.Fill(shape, eng::Paint::Linear({box.x, box.y}, {box.x, box.yMax()}, std::move(stops)));
}

void Painter::Stroke(const eng::Path& line, float width, eng::Color color) {
    raster_.Stroke(line, width, eng::Paint::Solid(color));
}

void Painter::Outline(const eng::Rect& box, float inset, float radius, float width, const eng::Paint& paint) {
    // Two nested outlines, half the width either side of the inset. Even-odd fills the band
    // between them and leaves the inside open: inset 1 with width 2 covers 0 to 2 pixels in from
    // the box.
    eng::Path ring = shapes::Inset(box, inset - width / 2, radius);
    ring.AddPath(shapes::Inset(box, inset + width / 2, radius));
    raster_.Fill(ring, paint, eng::FillRule::EvenOdd);
}

void Painter::OutlineEllipse(eng::Vec2 centre, eng::Vec2 radii, float width, eng::Color color) {
    const eng::Vec2 half{width / 2, width / 2};
    eng::Path ring;
    // Radii 20 by 10 with width 4 give ellipses of 22 by 12 and 18 by 8. The radii must exceed
    // half the width for the hole to exist.
    ring.AddEllipse(centre, radii + half).AddEllipse(centre, radii - half);
    raster_.Fill(ring, eng::Paint::Solid(color), eng::FillRule::EvenOdd);
}

void Painter::Shadow(const eng::Path& shape, eng::Vec2 offset, float blur, eng::Color color) {
    raster_.DropShadow(shape, {offset, blur, color});
}

void Painter::FillInside(const eng::Path& body, const eng::Path& shape, const eng::Paint& paint) {
    // Builds two masks the size of the whole picture, so the cost follows the picture, not the
    // shape.
    PaintThrough(bitmap_, MaskOf(body).Multiply(MaskOf(shape)), paint);
}

void Painter::Gloss(const eng::Path& body, const eng::Rect& box, float strength) {
    // An ellipse whose lower rim crosses the body a little above its middle.
    eng::Path lit;
    // At the centre the rim reaches -0.05 + 0.55 = half the box height; at the box's sides it has
    // risen to about 27%, which gives the light its curved lower edge.
    lit.AddEllipse({box.center().x, box.y - box.height * 0.05f}, {box.width * 0.62f, box.height * 0.55f});
    const eng::Color white = eng::Color::White();
    FillInside(body, lit,
               eng::Paint::Linear({box.x, box.y}, {box.x, box.y + box.height * 0.5f}, white.WithAlpha(strength),
                                  white.WithAlpha(strength * 0.15f)));
}

void Painter::GoldPlate(const eng::Rect& box, float radius, eng::Vec2 shadowOffset, float shadowBlur,
                        float shadowAlpha) {
    const eng::Path outer = shapes::RoundedRect(box, radius);
    Shadow(outer, shadowOffset, shadowBlur, eng::Color{0, 0, 0, shadowAlpha});
    FillVertical(outer, box, palette::GoldRamp());
}

void Painter::InnerShade(const eng::Path& body, float blur, eng::Color color) {
    Mask inside = MaskOf(body);
    Mask edge = inside;
    // The inverse of the body is blurred so that it leaks inward over the edge; multiplying by the
    // unblurred body keeps just that leak. Deep inside nothing has leaked, so no colour is laid
    // there.
    Mask outside(width(), height());
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) outside.At(x, y) = 1 - inside.At(x, y);
    outside.Blur(blur);
    edge.Multiply(outside);
    PaintThrough(bitmap_, edge, eng::Paint::Solid(color));
}

void Painter::Hatch(eng::Color color, float spacing, float lineWidth) {
    // Worked out per pixel: far cheaper than rasterizing every line.
    constexpr float kInvSqrt2 = 0.70710678f;
    Mask lines(width(), height());
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) {
            // x - y is constant along each line. Adding 1000 spacings keeps the value positive
            // below the diagonal, as fmod keeps the sign of its input: with spacing 8, -3 becomes
            // 7997 and gives 5.
            const float along = std::fmod(static_cast<float>(x - y) + spacing * 1000, spacing);
            // Takes the nearer of two lines and turns the distance along the row into one square
            // to the line: 5 of 8 is 3 from the next line, or 2.12 pixels.
            const float distance = std::min(along, spacing - along) * kInvSqrt2;
            lines.At(x, y) = std::clamp(lineWidth / 2 + 0.5f - distance, 0.0f, 1.0f);
        }
    PaintThrough(bitmap_, lines, eng::Paint::Solid(color));
}

void Painter::Grain(float amount, unsigned seed) {
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) {
            // A hash of the position: the same picture every bake.
            std::uint32_t h =
                static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed;
            h = (h ^ (h >> 13)) * 1274126177u;
            h ^= h >> 16;
            // The low 16 bits become a value from -1 to 1, so an amount of 0.02 shifts a pixel by
            // at most 5.1 levels. All three channels get the same shift, and alpha is left alone.
            const float offset = (static_cast<float>(h & 0xFFFF) / 65535.0f * 2 - 1) * amount * 255;
            std::uint8_t* p = bitmap_.at(x, y);
            for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(std::clamp(p[c] + offset, 0.0f, 255.0f));
        }
}

}  // namespace art
