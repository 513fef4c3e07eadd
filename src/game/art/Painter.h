#pragma once
#include "engine/render/Raster.h"
#include "game/art/Mask.h"

namespace art {

// One picture being drawn: a transparent bitmap with the raster drawing into
// it, plus the few looks every piece of art shares (gradients, shadows, gloss).
class Painter {
public:
    Painter(int width, int height);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    int width() const { return bitmap_.width; }
    int height() const { return bitmap_.height; }
    eng::Rect bounds() const { return {0, 0, static_cast<float>(width()), static_cast<float>(height())}; }
    eng::Bitmap& bitmap() { return bitmap_; }
    eng::Raster& raster() { return raster_; }
    eng::Bitmap Take() { return std::move(bitmap_); }

    void Fill(const eng::Path& shape, const eng::Paint& paint, eng::FillRule rule = eng::FillRule::NonZero);
    void Fill(const eng::Path& shape, eng::Color color) { Fill(shape, eng::Paint::Solid(color)); }
    // A gradient from the top of `box` to its bottom.
    void FillVertical(const eng::Path& shape, const eng::Rect& box, eng::Color top, eng::Color bottom);
    void FillVertical(const eng::Path& shape, const eng::Rect& box, std::vector<eng::GradientStop> stops);
    void Stroke(const eng::Path& line, float width, eng::Color color);
    void Stroke(const eng::Path& line, float width, const eng::Paint& paint) { raster_.Stroke(line, width, paint); }
    // A line `width` wide along the outline `inset` pixels inside a box rounded by
    // `radius` (as shapes::Inset), filled as a ring: stroking the curve is far slower.
    void Outline(const eng::Rect& box, float inset, float radius, float width, const eng::Paint& paint);
    void Outline(const eng::Rect& box, float inset, float radius, float width, eng::Color color) {
        Outline(box, inset, radius, width, eng::Paint::Solid(color));
    }
    void OutlineEllipse(eng::Vec2 centre, eng::Vec2 radii, float width, eng::Color color);
    void Shadow(const eng::Path& shape, eng::Vec2 offset, float blur, eng::Color color);
    void Glow(const eng::Path& shape, float blur, eng::Color color) { Shadow(shape, {0, 0}, blur, color); }
    // Paint laid only where both shapes are: a pattern or gloss inside a body.
    void FillInside(const eng::Path& body, const eng::Path& shape, const eng::Paint& paint);
    // The upper part of a body lit by a soft white gradient: the glassy look of buttons.
    void Gloss(const eng::Path& body, const eng::Rect& box, float strength = 0.45f);
    // A body of polished gold rounded by `radius`, on its drop shadow: the rim of panels, plates and bars.
    void GoldPlate(const eng::Rect& box, float radius, eng::Vec2 shadowOffset, float shadowBlur, float shadowAlpha);
    // A soft dark edge just inside a body, as if it were recessed.
    void InnerShade(const eng::Path& body, float blur, eng::Color color);
    // Thin parallel lines falling to the right, `spacing` apart along a row, over the whole picture.
    void Hatch(eng::Color color, float spacing, float lineWidth);
    // Fine random speckle over every opaque pixel (felt, paper): +-amount of full brightness.
    void Grain(float amount, unsigned seed);
    void Draw(const eng::Bitmap& layer, int x = 0, int y = 0, float opacity = 1) {
        Composite(bitmap_, layer, x, y, opacity);
    }
    Mask MaskOf(const eng::Path& shape) const { return Mask::OfShape(shape, width(), height()); }

private:
    eng::Bitmap bitmap_;
    eng::Raster raster_;
};

}  // namespace art
