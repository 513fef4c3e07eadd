#pragma once
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/CoverageRasterizer.h"
#include "engine/render/Font.h"
#include "engine/render/Paint.h"
#include "engine/render/Path.h"
#include "engine/render/TextLayout.h"

namespace eng {

struct Shadow {
    Vec2 offset{0, 4};   // pixels, y down
    float blur = 4;      // box-blur radius in pixels (whole pixels)
    Color color{0, 0, 0, 0.5f};
};

// Anti-aliased vector drawing into a straight-alpha RGBA bitmap, composited
// source-over. Coordinates are bitmap pixels: origin top-left, y down, pixel (x, y)
// covering [x, x+1] x [y, y+1].
class Raster {
public:
    static constexpr float kTolerance = 0.1f;  // pixels between a curve and its flattened form

    explicit Raster(Bitmap& target) : target_(target) {}

    void Clear(Color color);  // sets every pixel, no blending
    void Fill(const Path& path, const Paint& paint, FillRule rule = FillRule::NonZero);
    // Round joins and caps.
    void Stroke(const Path& path, float width, const Paint& paint);
    // The blurred silhouette of a shape, offset; draw it before the shape. A zero
    // offset with a bright colour makes a glow.
    void DropShadow(const Path& path, const Shadow& shadow);
    // Text laid out in `box` (pixels) and painted; style.pixelsPerUnit is taken as 1.
    void DrawText(Font& font, std::string_view utf8, const Rect& box, TextStyle style, const Paint& paint);

private:
    struct Mask {
        PixelRect rect;
        std::vector<float> coverage;
    };
    PixelRect bounds() const { return {0, 0, target_.width, target_.height}; }
    void FillPolygons(const std::vector<Polyline>& polygons, const Rect& extent, FillRule rule, const Paint& paint);
    void BlendMask(const Mask& mask, const Paint& paint);
    void BlendSpan(int y, int x0, const float* coverage, int count, const PaintSampler& sampler);

    Bitmap& target_;
    CoverageRasterizer rasterizer_;
};

}  // namespace eng
