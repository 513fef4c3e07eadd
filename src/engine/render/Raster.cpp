/*
 * Draws shapes, strokes, shadows and text by reducing them to rows of coverage values that
 * BlendSpan composites onto the bitmap. Fills and strokes become polygons and go through the
 * rasterizer; a shadow is first rasterized into a separate mask, blurred, and then blended; text
 * takes its coverage from the font atlas. BlendSpan does no bounds checks, so its callers clip to
 * the bitmap beforehand.
 */
#include "engine/render/Raster.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Blur.h"
#include "engine/render/Stroker.h"

namespace eng {
namespace {
Rect Extent(const std::vector<Polyline>& polygons) {
    Path outline;
    for (const Polyline& p : polygons) outline.AddPolygon(p.points);
    return outline.Bounds();
}

void Offset(std::vector<Polyline>& polygons, Vec2 by) {
    for (auto& polygon : polygons)
        for (auto& p : polygon.points) p += by;
}

PixelRect Grown(const PixelRect& r, int by) { return {r.x0 - by, r.y0 - by, r.x1 + by, r.y1 + by}; }
}  // namespace

void Raster::Clear(Color color) {
    const std::uint8_t rgba[4] = {ChannelToByte(color.r), ChannelToByte(color.g), ChannelToByte(color.b),
                                  ChannelToByte(color.a)};
    for (std::size_t i = 0; i < target_.pixels.size(); i += 4) std::copy(rgba, rgba + 4, &target_.pixels[i]);
}

void Raster::BlendSpan(int y, int x0, const float* coverage, int count, const PaintSampler& sampler) {
    std::uint8_t* p = target_.at(x0, y);
    // A solid colour is the same at all pixels, so one sample serves the span. For gradients,
    // pixels without coverage are skipped before the sampler is asked.
    if (sampler.solid()) {
        const Premultiplied source = sampler.At(x0, y);
        for (int i = 0; i < count; ++i, p += 4) BlendOver(p, source, coverage[i]);
    } else {
        for (int i = 0; i < count; ++i, p += 4)
            if (coverage[i] > 0) BlendOver(p, sampler.At(x0 + i, y), coverage[i]);
    }
}

void Raster::FillPolygons(const std::vector<Polyline>& polygons, const Rect& extent, FillRule rule,
                          const Paint& paint) {
    const PaintSampler sampler(paint);
    rasterizer_.Rasterize(polygons, rule, PixelRect::Around(extent).Intersect(bounds()),
                          [&](int y, int x0, const float* coverage, int count) {
                              BlendSpan(y, x0, coverage, count, sampler);
                          });
}

void Raster::Fill(const Path& path, const Paint& paint, FillRule rule) {
    // The path's bounds include control points, so the extent may be larger than the shape but
    // still contains the flattened curves.
    FillPolygons(path.Flatten(kTolerance), path.Bounds(), rule, paint);
}

void Raster::Stroke(const Path& path, float width, const Paint& paint) {
    const auto polygons = StrokePolygons(path.Flatten(kTolerance), width, kTolerance);
    // The extent is measured on the stroke polygons because they reach half the width beyond the
    // path. NonZero merges the overlapping pieces, where EvenOdd would punch holes.
    FillPolygons(polygons, Extent(polygons), FillRule::NonZero, paint);
}

void Raster::BlendMask(const Mask& mask, const Paint& paint) {
    const PaintSampler sampler(paint);
    const PixelRect area = mask.rect.Intersect(bounds());
    if (area.empty()) return;
    // Rows are as wide as the unclipped mask, so the offset counts from the mask's own corner: a
    // mask starting at x = -12 is read from column 12 when the bitmap begins at 0.
    const int stride = mask.rect.x1 - mask.rect.x0;
    for (int y = area.y0; y < area.y1; ++y)
        BlendSpan(y, area.x0, &mask.coverage[static_cast<std::size_t>(y - mask.rect.y0) * stride + (area.x0 - mask.rect.x0)],
                  area.x1 - area.x0, sampler);
}

void Raster::DropShadow(const Path& path, const Shadow& shadow) {
    auto polygons = path.Flatten(kTolerance);
    Offset(polygons, shadow.offset);
    // Rounds to whole pixels, so a blur of 2.5 becomes 3; negative values mean no blur.
    const int radius = std::max(0, static_cast<int>(std::lround(shadow.blur)));
    const int spread = radius * 3;  // how far three box passes carry coverage
    Mask mask;
    // The mask needs a margin for the blur to spread into, and it also reaches past the bitmap,
    // since shape parts just outside can blur back in. A blur of 4 gives a margin of 12, so a
    // bitmap 100 wide allows x from -12 to 112.
    mask.rect = Grown(PixelRect::Around(Extent(polygons)), spread).Intersect(Grown(bounds(), spread));
    if (mask.rect.empty()) return;
    const int width = mask.rect.x1 - mask.rect.x0, height = mask.rect.y1 - mask.rect.y0;
    // Zeroed first, so pixels the rasterizer does not report count as uncovered.
    mask.coverage.assign(static_cast<std::size_t>(width) * height, 0.0f);
    rasterizer_.Rasterize(polygons, FillRule::NonZero, mask.rect, [&](int y, int x0, const float* coverage, int count) {
        std::copy(coverage, coverage + count,
                  &mask.coverage[static_cast<std::size_t>(y - mask.rect.y0) * width + (x0 - mask.rect.x0)]);
    });
    BoxBlur(mask.coverage, width, height, radius);
    BlendMask(mask, Paint::Solid(shadow.color));
}

void Raster::DrawText(Font& font, std::string_view utf8, const Rect& box, TextStyle style, const Paint& paint) {
    // One unit per pixel makes the quads come back in bitmap pixels, with whole-number sizes.
    style.pixelsPerUnit = 1;
    const TextLayoutResult layout = LayoutText(font, utf8, style, {box.width, box.height});
    // Fetched after the layout, which requests the glyphs and can change the atlas.
    const Bitmap* atlas = font.atlasBitmap();
    if (!atlas) return;
    const PaintSampler sampler(paint);
    const int originX = static_cast<int>(std::lround(box.x)), originY = static_cast<int>(std::lround(box.y));
    for (const GlyphQuad& quad : layout.quads) {
        const int left = originX + static_cast<int>(std::lround(quad.rect.x));
        const int top = originY + static_cast<int>(std::lround(quad.rect.y));
        // Undoes the division by the atlas size made in LayoutText; rounding removes the float
        // error, so column 37 comes back as 37.
        const int atlasX = static_cast<int>(std::lround(quad.uv.x * atlas->width));
        const int atlasY = static_cast<int>(std::lround(quad.uv.y * atlas->height));
        const PixelRect area = PixelRect{left, top, left + static_cast<int>(quad.rect.width),
                                         top + static_cast<int>(quad.rect.height)}.Intersect(bounds());
        if (area.empty()) continue;
        std::vector<float> coverage(static_cast<std::size_t>(area.x1 - area.x0));
        // Atlas coordinates are counted from the glyph's unclipped corner, so a glyph cut off by 3
        // pixels on the left starts at its fourth column. The atlas alpha serves as coverage.
        for (int y = area.y0; y < area.y1; ++y) {
            for (int x = area.x0; x < area.x1; ++x)
                coverage[x - area.x0] = atlas->at(atlasX + x - left, atlasY + y - top)[3] / 255.0f;
            BlendSpan(y, area.x0, coverage.data(), area.x1 - area.x0, sampler);
        }
    }
}

}  // namespace eng
