/*
 * Builds the quads and fans that show a sprite, whole, nine-sliced or partly filled. SpriteArea
 * ties a rect to the texture coordinates of its corners, and UvAt interpolates between them, so
 * any part of the rect can find its own piece of the picture. The linear fill cuts a smaller area
 * and draws it as a simple quad, while the radial fill maps a fan worked out on a square onto the
 * rect.
 */
#include "engine/ui/ImageMesh.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/Image.h"

namespace eng {

SpriteArea SpriteArea::Of(const Sprite* sprite, const Rect& rect) {
    SpriteArea area;
    area.rect = rect;
    // Leaves the area's texture and coordinates at their defaults, and keeps the divisions below
    // from meeting a zero size.
    if (!sprite || sprite->textureSize.x <= 0 || sprite->textureSize.y <= 0) return area;
    const Rect& r = sprite->region;
    const Vec2 t = sprite->textureSize;
    area.texture = sprite->texture;
    // The region's yMax is therefore its bottom edge: with y 0 and height 50 in a texture 100
    // high, v is 0.5 at the bottom and 0 at the top.
    area.uvBottomLeft = {r.x / t.x, r.yMax() / t.y};  // texture rows run top to bottom
    area.uvTopRight = {r.xMax() / t.x, r.y / t.y};
    return area;
}

Vec2 SpriteArea::UvAt(Vec2 p) const {
    // A rect with no width or height maps to its starting edge instead of dividing by zero.
    const float fx = rect.width != 0 ? (p.x - rect.x) / rect.width : 0;
    const float fy = rect.height != 0 ? (p.y - rect.y) / rect.height : 0;
    return uvBottomLeft + (uvTopRight - uvBottomLeft).Scale({fx, fy});
}

SpriteArea SpriteArea::Sub(const Rect& part) const {
    return {texture, part, UvAt({part.x, part.y}), UvAt({part.xMax(), part.yMax()})};
}

namespace image_mesh {

Rect FitAspect(const Rect& rect, float aspect) {
    if (aspect <= 0 || rect.height <= 0) return rect;
    // A rect too wide for the aspect keeps its height: 200 by 100 at aspect 1 becomes 100 by 100,
    // moved in by 50.
    if (rect.width / rect.height > aspect) {
        const float w = rect.height * aspect;
        return {rect.x + (rect.width - w) / 2, rect.y, w, rect.height};
    }
    const float h = rect.width / aspect;
    return {rect.x, rect.y + (rect.height - h) / 2, rect.width, h};
}

void Simple(UiMeshWriter& out, const SpriteArea& area, Color color) {
    out.Quad(area.texture, area.rect, area.uvBottomLeft, area.uvTopRight, color);
}

namespace {
// Border widths on screen: the picture's own, shrunk together when the rect is too small for both.
std::array<float, 2> FitBorders(float first, float second, float available) {
    const float sum = first + second;
    if (sum <= available || sum <= 0) return {first, second};
    // Borders of 30 and 10 in a width of 20 are halved to 15 and 5, so they meet without
    // overlapping.
    const float k = std::max(available, 0.0f) / sum;
    return {first * k, second * k};
}
}  // namespace

void Sliced(UiMeshWriter& out, const Sprite& sprite, const Rect& rect, Color color) {
    const SpriteArea whole = SpriteArea::Of(&sprite, rect);
    const Vec2 t = sprite.textureSize;
    const auto [left, right] = FitBorders(sprite.borderLeft, sprite.borderRight, rect.width);
    const auto [bottom, top] = FitBorders(sprite.borderBottom, sprite.borderTop, rect.height);
    const float xs[4] = {rect.x, rect.x + left, rect.xMax() - right, rect.xMax()};
    const float ys[4] = {rect.y, rect.y + bottom, rect.yMax() - top, rect.yMax()};
    // Texture coordinates use the full borders even when the on-screen ones have shrunk, so a
    // border is squeezed, not cropped.
    const float us[4] = {whole.uvBottomLeft.x, whole.uvBottomLeft.x + sprite.borderLeft / t.x,
                         whole.uvTopRight.x - sprite.borderRight / t.x, whole.uvTopRight.x};
    // Since v falls from bottom to top, the bottom border is subtracted and the top one added.
    const float vs[4] = {whole.uvBottomLeft.y, whole.uvBottomLeft.y - sprite.borderBottom / t.y,
                         whole.uvTopRight.y + sprite.borderTop / t.y, whole.uvTopRight.y};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const Rect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            // A missing border, or a middle squeezed to nothing, has no cell to draw.
            if (cell.width <= 0 || cell.height <= 0) continue;
            out.Quad(whole.texture, cell, {us[col], vs[row]}, {us[col + 1], vs[row + 1]}, color);
        }
}

void FillLinear(UiMeshWriter& out, const SpriteArea& area, bool horizontal, FillOrigin origin, float amount,
                Color color) {
    if (amount <= 0) return;
    Rect part = area.rect;
    if (horizontal) {
        part.width *= amount;
        // Anchors the part to the right edge: a quarter of a 200 wide rect is 50 wide and starts
        // 150 in.
        if (origin == FillOrigin::Right) part.x = area.rect.xMax() - part.width;
    } else {
        part.height *= amount;
        if (origin == FillOrigin::Top) part.y = area.rect.yMax() - part.height;
    }
    // Sub takes matching texture coordinates, so the fill uncovers the picture instead of
    // squashing it.
    Simple(out, area.Sub(part), color);
}

namespace {
constexpr float kPi = 3.14159265358979f;

float StartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right: return 0;
        case FillOrigin::Top: return 90;
        case FillOrigin::Left: return 180;
        case FillOrigin::Bottom: break;
    }
    return -90;
}

// The point where a ray from the centre leaves the square [-1, 1]^2.
Vec2 SquareEdge(float degrees) {
    const Vec2 d{std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180)};
    // Dividing by the larger component brings it to 1 or -1, which lies on an edge; 45 degrees
    // gives the corner (1, 1).
    return d / std::max(std::fabs(d.x), std::fabs(d.y));
}
}  // namespace

// The sweep is measured on the rect seen as a square, so an eighth always
// reaches a corner whatever the rect's aspect.
void FillRadial(UiMeshWriter& out, const SpriteArea& area, FillOrigin origin, bool clockwise, float amount,
                Color color) {
    if (amount <= 0) return;
    if (amount >= 1) return Simple(out, area, color);
    const float start = StartAngle(origin);
    const float turn = clockwise ? -1.0f : 1.0f;
    const float sweep = amount * 360;
    // Room for the centre, the start, up to four corners and the end.
    std::array<Vec2, 7> square{};
    std::size_t n = 0;
    square[n++] = {0, 0};
    square[n++] = SquareEdge(start);
    // Each start lies mid-edge, so corners come 45 degrees after it and then every 90. Half a fill
    // sweeps 180 and passes the corners at 45 and 135, making five points. The strict comparison
    // leaves a corner that is also the end to the line after the loop.
    for (float corner = 45; corner < 360; corner += 90)
        if (corner < sweep) square[n++] = SquareEdge(start + turn * corner);
    square[n++] = SquareEdge(start + turn * sweep);

    const Vec2 centre = area.rect.center();
    const Vec2 half{area.rect.width / 2, area.rect.height / 2};
    std::array<Vec2, 7> local{}, uv{};
    for (std::size_t i = 0; i < n; ++i) {
        local[i] = centre + square[i].Scale(half);
        // Taken from the final position, so each point shows the texel it would have in the full
        // picture.
        uv[i] = area.UvAt(local[i]);
    }
    out.Fan(area.texture, local.data(), uv.data(), n, color);
}

}  // namespace image_mesh
}  // namespace eng
