/*
 * Turns a paint description into the premultiplied colour of a single pixel. The factories just
 * fill in a Paint and keep the stops as given; building a PaintSampler copies the paint, sorts the
 * stops and bakes a gradient into a table of colours. At then maps the pixel's centre to a
 * position from 0 to 1 and looks it up, so the cost per pixel does not grow with the number of
 * stops. Solid paints skip the table.
 */
#include "engine/render/Paint.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
Premultiplied Mix(Premultiplied a, Premultiplied b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

std::vector<GradientStop> Sorted(std::vector<GradientStop> stops) {
    for (auto& s : stops) s.offset = std::clamp(s.offset, 0.0f, 1.0f);
    // The sort is stable so that stops sharing an offset keep the order given: red then blue at
    // 0.5 makes a hard edge from red to blue.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const GradientStop& a, const GradientStop& b) { return a.offset < b.offset; });
    // StopColorAt reads front() and back() unchecked, so an empty list becomes one clear stop.
    if (stops.empty()) stops.push_back({0, Color::Clear()});
    return stops;
}

Premultiplied StopColorAt(const std::vector<GradientStop>& stops, float t) {
    if (t <= stops.front().offset) return Premultiply(stops.front().color);
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const GradientStop &a = stops[i - 1], &b = stops[i];
        if (t <= b.offset) {
            const float span = b.offset - a.offset;
            return Mix(Premultiply(a.color), Premultiply(b.color), span > 0 ? (t - a.offset) / span : 1);
        }
    }
    return Premultiply(stops.back().color);
}
}  // namespace

Premultiplied Premultiply(Color c) {
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    return {std::clamp(c.r, 0.0f, 1.0f) * a, std::clamp(c.g, 0.0f, 1.0f) * a, std::clamp(c.b, 0.0f, 1.0f) * a, a};
}

Paint Paint::Solid(Color color) {
    Paint p;
    p.color = color;
    return p;
}

Paint Paint::Linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops) {
    Paint p;
    p.kind = Kind::Linear;
    p.start = from;
    p.end = to;
    p.stops = std::move(stops);
    return p;
}

Paint Paint::Linear(Vec2 from, Vec2 to, Color first, Color last) { return Linear(from, to, {{0, first}, {1, last}}); }

Paint Paint::Radial(Vec2 centre, float radius, std::vector<GradientStop> stops) {
    Paint p;
    p.kind = Kind::Radial;
    p.centre = centre;
    p.radius = radius;
    p.stops = std::move(stops);
    return p;
}

Paint Paint::Radial(Vec2 centre, float radius, Color inner, Color outer) {
    return Radial(centre, radius, {{0, inner}, {1, outer}});
}

PaintSampler::PaintSampler(const Paint& paint) : paint_(paint), solidColor_(Premultiply(paint.color)) {
    if (solid()) return;
    const Vec2 d = paint.end - paint.start;
    const float lengthSquared = d.x * d.x + d.y * d.y;
    // Dividing by the squared length makes the dot product in Position run from 0 to 1: from (0,0)
    // to (10,0) the axis is (0.1,0), and x = 5 gives 0.5. Coinciding ends give a zero axis, hence
    // the first stop's colour everywhere.
    axis_ = lengthSquared > 0 ? d / lengthSquared : Vec2{};
    const auto stops = Sorted(paint.stops);
    ramp_.resize(kRampSize);
    for (int i = 0; i < kRampSize; ++i)
        ramp_[i] = StopColorAt(stops, static_cast<float>(i) / static_cast<float>(kRampSize - 1));
}

float PaintSampler::Position(float x, float y) const {
    if (paint_.kind == Paint::Kind::Linear) return (x - paint_.start.x) * axis_.x + (y - paint_.start.y) * axis_.y;
    const float dx = x - paint_.centre.x, dy = y - paint_.centre.y;
    // With no radius, all points count as lying at the last stop.
    return paint_.radius > 0 ? std::sqrt(dx * dx + dy * dy) / paint_.radius : 1.0f;
}

Premultiplied PaintSampler::At(int x, int y) const {
    if (solid()) return solidColor_;
    const float t = std::clamp(Position(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), 0.0f, 1.0f);
    // Adding 0.5 before truncating picks the nearest entry; t = 1 gives 1023.5 and so the last
    // index, 1023.
    return ramp_[static_cast<std::size_t>(t * (kRampSize - 1) + 0.5f)];
}

}  // namespace eng
