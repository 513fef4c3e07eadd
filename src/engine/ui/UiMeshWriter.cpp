/*
 * Turns quads and fans from a graphic's local space into output pixels on the draw list, passing
 * the clip along and multiplying the inherited alpha into the colour. Upright quads snap to whole
 * pixels, while turned quads and all fans keep their fractions.
 */
#include "engine/ui/UiMeshWriter.h"

#include <cmath>
#include <vector>

namespace eng {
namespace {
// Nearest whole pixel. Adding and taking away 1.5 * 2^23 drops the fraction
// (for anything within 4 million pixels of the origin) at the price of two
// additions, where std::round is a library call per vertex.
float WholePixel(float v) {
    // Floats between 2^23 and 2^24 lie 1 apart, so the addition itself rounds: 10.3 becomes
    // 12582922, then 10. Compiler settings that let float maths be reordered could cancel the two
    // steps.
    constexpr float kShifter = 12582912.0f;
    return (v + kShifter) - kShifter;
}
}  // namespace

// The length of (a, b) stays the same when the object is rotated, unlike a alone.
float UiMeshWriter::outputScale() const { return std::hypot(toOutput_.a, toOutput_.b); }

void UiMeshWriter::Quad(TextureId texture, const Rect& local, Vec2 uvBottomLeft, Vec2 uvTopRight, Color color) {
    // Corners run clockwise from the top left, which takes the left u and the top v.
    const Vec2 uvs[4] = {{uvBottomLeft.x, uvTopRight.y}, uvTopRight, {uvTopRight.x, uvBottomLeft.y}, uvBottomLeft};
    if (upright_) {
        // Two corners say it all, and this is the path most of a frame takes.
        const Vec2 a = toOutput_.Apply({local.x, local.yMax()}), b = toOutput_.Apply({local.xMax(), local.y});
        const float x0 = WholePixel(a.x), y0 = WholePixel(a.y), x1 = WholePixel(b.x), y1 = WholePixel(b.y);
        const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        return out_.AddQuad(texture, clip_, corners, uvs, Final(color));
    }
    const Vec2 corners[4] = {{local.x, local.yMax()}, {local.xMax(), local.yMax()}, {local.xMax(), local.y},
                             {local.x, local.y}};
    Quad(texture, corners, uvs, color);
}

void UiMeshWriter::Quad(TextureId texture, const Vec2 local[4], const Vec2 uv[4], Color color) {
    Vec2 corners[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = toOutput_.Apply(local[i]);
        if (upright_) corners[i] = {WholePixel(corners[i].x), WholePixel(corners[i].y)};
    }
    out_.AddQuad(texture, clip_, corners, uv, Final(color));
}

Vec2 UiMeshWriter::PixelAligned(Vec2 local) const {
    if (!upright_ || toOutput_.a == 0 || toOutput_.d == 0) return local;
    const Vec2 at = toOutput_.Apply(local);
    // The pixel correction is divided by the scale to become local: at scale 2, a point landing on
    // 10.6 needs 0.4 pixels, so it moves by 0.2. The check above keeps both divisors from being
    // zero.
    return local + Vec2{(WholePixel(at.x) - at.x) / toOutput_.a, (WholePixel(at.y) - at.y) / toOutput_.d};
}

void UiMeshWriter::Fan(TextureId texture, const Vec2* local, const Vec2* uv, std::size_t count, Color color) {
    // Besides skipping shapes without area, this keeps the unsigned count - 2 below from wrapping
    // around.
    if (count < 3) return;
    const Color c = Final(color);
    const std::uint8_t r = ChannelToByte(c.r), g = ChannelToByte(c.g), b = ChannelToByte(c.b), a = ChannelToByte(c.a);
    std::vector<DrawVertex> verts;
    std::vector<std::uint32_t> indices;
    verts.reserve(count);
    indices.reserve((count - 2) * 3);
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 p = toOutput_.Apply(local[i]);
        verts.push_back({p.x, p.y, uv[i].x, uv[i].y, r, g, b, a});
    }
    // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4, the nine indices reserved above.
    for (std::uint32_t i = 1; i + 1 < count; ++i) indices.insert(indices.end(), {0u, i, i + 1});
    out_.AddTriangles(texture, clip_, verts.data(), verts.size(), indices.data(), indices.size());
}

}  // namespace eng
