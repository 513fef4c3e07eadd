/*
 * Blurs a float plane in place with running sums, so the work per pixel does not grow with the
 * radius. Each pass runs along the rows and then down the columns, sharing scratch buffers that
 * are reused from pass to pass. The bitmap overload splits the RGBA bytes into four premultiplied
 * planes, blurs each through the plane overload, then divides colour by the blurred alpha to get
 * straight colour back.
 */
#include "engine/render/Blur.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace eng {
namespace {
// Each output is the mean of the 2 * radius + 1 inputs around it, along rows.
void BlurRows(std::vector<float>& plane, int width, int height, int radius, std::vector<float>& line) {
    // The divisor stays the same where the window hangs over the border, which is what counts
    // outside samples as zero: with radius 1, the row 3, 3, 3 becomes 2, 3, 2.
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        float* row = &plane[static_cast<std::size_t>(y) * width];
        // The row is overwritten as it goes, but inputs up to radius columns back are still to be
        // subtracted, so the sums read from a copy.
        line.assign(row, row + width);
        double sum = 0;  // double, so long runs of adds and subtracts do not drift below zero
        for (int x = 0; x <= std::min(radius, width - 1); ++x) sum += line[x];
        for (int x = 0; x < width; ++x) {
            row[x] = static_cast<float>(sum) * scale;
            // Slides the window from x to x + 1: one input enters on the right, one leaves on the
            // left, and positions outside the row are skipped.
            if (x + radius + 1 < width) sum += line[x + radius + 1];
            if (x - radius >= 0) sum -= line[x - radius];
        }
    }
}

// The same down the columns, a whole row of running sums at a time to stay in cache.
void BlurColumns(std::vector<float>& plane, int width, int height, int radius, std::vector<float>& source,
                 std::vector<double>& sums) {
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    source = plane;
    sums.assign(width, 0.0);
    auto row = [&](std::vector<float>& p, int y) { return &p[static_cast<std::size_t>(y) * width]; };
    for (int y = 0; y <= std::min(radius, height - 1); ++y)
        for (int x = 0; x < width; ++x) sums[x] += row(source, y)[x];
    for (int y = 0; y < height; ++y) {
        float* out = row(plane, y);
        for (int x = 0; x < width; ++x) out[x] = static_cast<float>(sums[x]) * scale;
        if (y + radius + 1 < height)
            for (int x = 0; x < width; ++x) sums[x] += row(source, y + radius + 1)[x];
        if (y - radius >= 0)
            for (int x = 0; x < width; ++x) sums[x] -= row(source, y - radius)[x];
    }
}
}  // namespace

void BoxBlur(std::vector<float>& plane, int width, int height, int radius, int passes) {
    // A radius of 0 or less leaves the plane as it is.
    if (radius <= 0 || width <= 0 || height <= 0) return;
    std::vector<float> scratch;
    std::vector<double> sums;
    for (int pass = 0; pass < passes; ++pass) {
        BlurRows(plane, width, height, radius, scratch);
        BlurColumns(plane, width, height, radius, scratch, sums);
    }
}

void BoxBlur(Bitmap& bitmap, int radius, int passes) {
    const std::size_t count = static_cast<std::size_t>(bitmap.width) * bitmap.height;
    std::vector<std::vector<float>> planes(4, std::vector<float>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const float alpha = bitmap.pixels[i * 4 + 3] / 255.0f;
        for (int c = 0; c < 3; ++c) planes[c][i] = bitmap.pixels[i * 4 + c] / 255.0f * alpha;
        planes[3][i] = alpha;
    }
    for (auto& plane : planes) BoxBlur(plane, bitmap.width, bitmap.height, radius, passes);
    for (std::size_t i = 0; i < count; ++i) {
        const float alpha = planes[3][i];
        for (int c = 0; c < 3; ++c) {
            // Where the blurred alpha is 0 there is no colour to recover, and dividing would give
            // NaN.
            const float straight = alpha > 0 ? planes[c][i] / alpha : 0;
            bitmap.pixels[i * 4 + c] = ChannelToByte(straight);
        }
        bitmap.pixels[i * 4 + 3] = ChannelToByte(alpha);
    }
}

}  // namespace eng
