/*
 * Builds and combines per-pixel coverage grids, then uses them to lay paint and bitmaps onto a
 * target. A mask starts as a rasterized path or a bitmap's alpha, and the editing methods
 * multiply, blur, grow or shift it. Multiply, Subtract and Blur change the mask in place and
 * return it, so calls chain, while Dilated and Shifted return a new mask of the same size. The
 * free functions at the end do the painting: bitmap bytes hold straight alpha, so the compositing
 * ones premultiply each colour before blending.
 */
#include "game/art/Mask.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Blur.h"
#include "engine/render/Raster.h"

namespace art {

Mask Mask::OfShape(const eng::Path& shape, int width, int height, eng::FillRule rule) {
    Mask mask(width, height);
    eng::CoverageRasterizer rasterizer;
    rasterizer.Rasterize(shape.Flatten(eng::Raster::kTolerance), rule, {0, 0, width, height},
                         [&](int y, int x0, const float* coverage, int count) {
                             // Runs arrive row by row and are copied whole, which works because a
                             // row's cells lie side by side in values_. Pixels that no run touches
                             // keep the 0 set by the constructor.
                             std::copy(coverage, coverage + count, &mask.At(x0, y));
                         });
    return mask;
}

Mask Mask::OfAlpha(const eng::Bitmap& bitmap) {
    Mask mask(bitmap.width, bitmap.height);
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) mask.At(x, y) = bitmap.at(x, y)[3] / 255.0f;
    return mask;
}

// Cells are paired by index, so both masks need the same width and height. Soft edges get softer:
// 0.5 times 0.5 leaves 0.25.
Mask& Mask::Multiply(const Mask& other) {
    for (std::size_t i = 0; i < values_.size(); ++i) values_[i] *= other.values_[i];
    return *this;
}

// Scales by what the other mask leaves free instead of taking a difference, so the result can't
// fall below 0: 0.8 cut by 0.25 gives 0.8 * 0.75 = 0.6. Sizes must match as in Multiply.
Mask& Mask::Subtract(const Mask& other) {
    for (std::size_t i = 0; i < values_.size(); ++i) values_[i] *= 1 - other.values_[i];
    return *this;
}

// A radius of 3 gives 3 / 1.7 = 1.76, rounded to a box radius of 2. The floor of 1 means that even
// a radius of 0 softens the mask a little.
Mask& Mask::Blur(float radius) {
    // Three box passes of radius r spread about as far as a Gaussian of sigma r.
    eng::BoxBlur(values_, width_, height_, std::max(1, static_cast<int>(std::lround(radius / 1.7f))));
    return *this;
}

Mask Mask::Dilated(float radius) const {
    const int reach = static_cast<int>(std::ceil(radius));
    // Half the disc's width for each row offset, worked out once. Radius 3 gives 3 at dy 0, 2 at
    // dy 1 and 2, and 0 at dy 3. With a fractional radius, reach is rounded up and the last row's
    // difference turns negative, so it is clamped before the square root.
    std::vector<int> halfWidths(static_cast<std::size_t>(2 * reach + 1));
    for (int dy = -reach; dy <= reach; ++dy)
        halfWidths[dy + reach] = static_cast<int>(std::floor(std::sqrt(std::max(0.0f, radius * radius - dy * dy))));
    // The result needs its own grid: growing in place would spread pixels that had only just been
    // covered.
    Mask grown(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const float v = At(x, y);
            if (v <= 0) continue;
            // Spread each covered pixel over the disc around it.
            for (int dy = -reach; dy <= reach; ++dy) {
                const int ty = y + dy;
                if (ty < 0 || ty >= height_) continue;
                const int half = halfWidths[dy + reach];
                for (int tx = std::max(0, x - half); tx <= std::min(width_ - 1, x + half); ++tx) {
                    float& cell = grown.At(tx, ty);
                    // Discs overlap, so the strongest coverage wins; adding them would push cells
                    // past 1.
                    cell = std::max(cell, v);
                }
            }
        }
    return grown;
}

// The loop bounds keep both the written and the read cell inside the grid. With width 10 and dx 3,
// columns 3 to 9 read 0 to 6; with dx -3, columns 0 to 6 read 3 to 9. Uncovered cells stay 0, and
// a shift beyond the size gives an empty mask.
Mask Mask::Shifted(int dx, int dy) const {
    Mask moved(width_, height_);
    for (int y = std::max(0, dy); y < std::min(height_, height_ + dy); ++y)
        for (int x = std::max(0, dx); x < std::min(width_, width_ + dx); ++x) moved.At(x, y) = At(x - dx, y - dy);
    return moved;
}

void PaintThrough(eng::Bitmap& target, const Mask& mask, const eng::Paint& paint, float opacity) {
    // The paint is sampled at target coordinates, so a gradient is placed relative to the picture,
    // not to the masked shape.
    const eng::PaintSampler sampler(paint);
    const int width = std::min(target.width, mask.width()), height = std::min(target.height, mask.height());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float coverage = mask.At(x, y) * opacity;
            if (coverage > 0) eng::BlendOver(target.at(x, y), sampler.At(x, y), coverage);
        }
}

void ClipTo(eng::Bitmap& layer, const Mask& mask) {
    for (int y = 0; y < layer.height; ++y)
        for (int x = 0; x < layer.width; ++x) {
            std::uint8_t* p = layer.at(x, y);
            // Pixels beyond a smaller mask count as uncovered and lose all their alpha. The colour
            // bytes stay as they are, since alpha is stored separately.
            const float keep = x < mask.width() && y < mask.height() ? mask.At(x, y) : 0.0f;
            p[3] = eng::ChannelToByte(p[3] / 255.0f * keep);
        }
}

void Composite(eng::Bitmap& target, const eng::Bitmap& layer, int x, int y, float opacity) {
    constexpr float kByte = 1.0f / 255.0f;
    // The bounds cut the layer to the target. A layer 40 wide at x = 80 on a target 100 wide draws
    // columns 0 to 19; at x = -5 it starts from column 5.
    for (int ly = std::max(0, -y); ly < std::min(layer.height, target.height - y); ++ly)
        for (int lx = std::max(0, -x); lx < std::min(layer.width, target.width - x); ++lx) {
            const std::uint8_t* s = layer.at(lx, ly);
            if (s[3] == 0) continue;
            const float a = s[3] * kByte;
            eng::BlendOver(target.at(x + lx, y + ly), {s[0] * kByte * a, s[1] * kByte * a, s[2] * kByte * a, a},
                           opacity);
        }
}

void CompositeTransformed(eng::Bitmap& target, const eng::Bitmap& layer, const eng::Affine& layerToTarget) {
    constexpr float kByte = 1.0f / 255.0f;
    // The target pixels the layer's corners can reach.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    const float lw = static_cast<float>(layer.width), lh = static_cast<float>(layer.height);
    for (eng::Vec2 corner : {eng::Vec2{0, 0}, eng::Vec2{lw, 0}, eng::Vec2{0, lh}, eng::Vec2{lw, lh}}) {
        const eng::Vec2 t = layerToTarget.Apply(corner);
        minX = std::min(minX, t.x), minY = std::min(minY, t.y), maxX = std::max(maxX, t.x), maxY = std::max(maxY, t.y);
    }
    // Walking the target and looking back into the layer fills each target pixel once, so a
    // rotation leaves no holes. The transform must therefore be invertible.
    const eng::Affine toLayer = layerToTarget.Inverse();
    // A layer wholly outside the target leaves an empty range, and nothing is drawn.
    const int x0 = std::max(0, static_cast<int>(std::floor(minX))),
              x1 = std::min(target.width, static_cast<int>(std::ceil(maxX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(minY))),
              y1 = std::min(target.height, static_cast<int>(std::ceil(maxY)));
    // Texels outside the layer add nothing, so the layer's border blends out smoothly when
    // rotated. Premultiplying before the sum keeps the colour of transparent texels from bleeding
    // in.
    auto texel = [&](int x, int y, float* out) {
        if (x < 0 || y < 0 || x >= layer.width || y >= layer.height) return;
        const std::uint8_t* s = layer.at(x, y);
        const float a = s[3] * kByte;
        out[0] += s[0] * kByte * a, out[1] += s[1] * kByte * a, out[2] += s[2] * kByte * a, out[3] += a;
    };
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Samples at pixel centres, then steps back half a texel so that whole numbers mean
            // texel centres. Under an identity transform pixel 7 goes to 7.5 and back to 7, which
            // reads texel 7 unblended.
            const eng::Vec2 l =
                toLayer.Apply({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}) - eng::Vec2{0.5f, 0.5f};
            // Floor, not a plain cast: -0.3 must give texel -1 with fraction 0.7, where a cast
            // would give 0.
            const int lx = static_cast<int>(std::floor(l.x)), ly = static_cast<int>(std::floor(l.y));
            const float fx = l.x - static_cast<float>(lx), fy = l.y - static_cast<float>(ly);
            float c[4][4] = {};
            texel(lx, ly, c[0]), texel(lx + 1, ly, c[1]), texel(lx, ly + 1, c[2]), texel(lx + 1, ly + 1, c[3]);
            // The weights add up to 1: fx 0.25 and fy 0.5 give 0.375, 0.125, 0.375 and 0.125.
            const float weight[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
            eng::Premultiplied sum;
            for (int k = 0; k < 4; ++k) {
                sum.r += c[k][0] * weight[k], sum.g += c[k][1] * weight[k], sum.b += c[k][2] * weight[k],
                    sum.a += c[k][3] * weight[k];
            }
            if (sum.a > 0) eng::BlendOver(target.at(x, y), sum, 1);
        }
}

}  // namespace art
