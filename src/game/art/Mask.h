#pragma once
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/CoverageRasterizer.h"
#include "engine/render/Paint.h"
#include "engine/render/Path.h"

namespace art {

// Coverage per pixel (0..1) over a bitmap-sized grid: the stencil through which
// the art clips patterns, grows outlines round lettering and paints glows.
class Mask {
public:
    Mask() = default;
    Mask(int width, int height)
        : width_(width), height_(height), values_(static_cast<std::size_t>(width) * height, 0.0f) {}

    static Mask OfShape(const eng::Path& shape, int width, int height, eng::FillRule rule = eng::FillRule::NonZero);
    static Mask OfAlpha(const eng::Bitmap& bitmap);

    int width() const { return width_; }
    int height() const { return height_; }
    float At(int x, int y) const { return values_[Index(x, y)]; }
    float& At(int x, int y) { return values_[Index(x, y)]; }

    Mask& Multiply(const Mask& other);  // keeps only what both cover
    Mask& Subtract(const Mask& other);  // cuts out what the other covers
    Mask& Blur(float radius);
    // Every pixel takes the most coverage found within `radius`: a thicker shape.
    Mask Dilated(float radius) const;
    Mask Shifted(int dx, int dy) const;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0, height_ = 0;
    std::vector<float> values_;
};

// Source-over of the paint onto the target through the mask (sizes must match).
void PaintThrough(eng::Bitmap& target, const Mask& mask, const eng::Paint& paint, float opacity = 1);
// Multiplies the bitmap's alpha by the mask: what lies outside the mask goes.
void ClipTo(eng::Bitmap& layer, const Mask& mask);
// Source-over of a whole bitmap onto the target, its top-left at (x, y).
void Composite(eng::Bitmap& target, const eng::Bitmap& layer, int x = 0, int y = 0, float opacity = 1);

// The same through a transform from layer pixels to target pixels (rotated cards),
// sampled bilinearly.
void CompositeTransformed(eng::Bitmap& target, const eng::Bitmap& layer, const eng::Affine& layerToTarget);

}  // namespace art
