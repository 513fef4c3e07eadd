/*
 * Records outlines as a list of verbs beside a list of points, and turns them into straight
 * segments on demand. The drawing calls append to both lists and move the current point; the shape
 * helpers are built from those calls. Flatten replays the verbs, taking as many points as each one
 * needs, so the two lists must stay in step. It also relies on a Move standing before any other
 * verb of a contour, which EnsureContour provides.
 */
#include "engine/render/Path.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {
namespace {
constexpr float kKappa = 0.5522847498f;  // cubic control distance of a quarter circle, per radius
constexpr int kMaxCurveSegments = 1000;

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// The error of a chord falls with the square of the segment count, so the count is the square root
// of deviation over tolerance, rounded up: 2 pixels at 0.1 gives sqrt(20) = 4.47, so 5 segments.
// The floor on tolerance avoids dividing by zero, and the upper limit bounds the output for huge
// curves.
int Segments(float deviation, float tolerance) {
    const float n = std::ceil(std::sqrt(deviation / std::max(tolerance, 1e-4f)));
    return std::clamp(static_cast<int>(n), 1, kMaxCurveSegments);
}

// The start point is not emitted, because the caller's polyline already ends with it. The points
// are taken by value since p0 comes from `out` itself, where push_back may move the storage.
void FlattenQuad(Vec2 p0, Vec2 p1, Vec2 p2, float tolerance, std::vector<Vec2>& out) {
    // A chord of 1/n of the curve strays at most |p0 - 2p1 + p2| / (8 n^2).
    const int n = Segments(Length(p0 - p1 * 2 + p2) / 8, tolerance);
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n), u = 1 - t;
        out.push_back(p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t));
    }
}

void FlattenCubic(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float tolerance, std::vector<Vec2>& out) {
    // The second derivative is at most 6 * max second difference; a chord strays 1/8 of it over n^2.
    const float secondDifference = std::max(Length(p0 - p1 * 2 + p2), Length(p1 - p2 * 2 + p3));
    // 0.75 is the 6 of the second derivative times the 1/8 of the chord error.
    const int n = Segments(secondDifference * 0.75f, tolerance);
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n), u = 1 - t;
        out.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t));
    }
}
}  // namespace

// After Close the current point is the start of the closed contour, so a LineTo that follows opens
// a new contour there.
void Path::EnsureContour() {
    if (!inContour_) MoveTo(current_);
}

Path& Path::MoveTo(Vec2 p) {
    verbs_.push_back(Verb::Move);
    points_.push_back(p);
    current_ = contourStart_ = p;
    inContour_ = true;
    return *this;
}

Path& Path::LineTo(Vec2 p) {
    EnsureContour();
    verbs_.push_back(Verb::Line);
    points_.push_back(p);
    current_ = p;
    return *this;
}

Path& Path::QuadTo(Vec2 control, Vec2 p) {
    EnsureContour();
    verbs_.push_back(Verb::Quad);
    points_.insert(points_.end(), {control, p});
    current_ = p;
    return *this;
}

Path& Path::CubicTo(Vec2 control1, Vec2 control2, Vec2 p) {
    EnsureContour();
    verbs_.push_back(Verb::Cubic);
    points_.insert(points_.end(), {control1, control2, p});
    current_ = p;
    return *this;
}

Path& Path::Close() {
    // Without an open contour there is nothing to close, so a second Close in a row adds no verb.
    if (!inContour_) return *this;
    verbs_.push_back(Verb::Close);
    current_ = contourStart_;
    inContour_ = false;
    return *this;
}

Path& Path::AddRect(const Rect& r) {
    return MoveTo({r.x, r.y}).LineTo({r.xMax(), r.y}).LineTo({r.xMax(), r.yMax()}).LineTo({r.x, r.yMax()}).Close();
}

Path& Path::AddRoundedRect(const Rect& r, float radius) {
    radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) / 2);
    if (radius <= 0) return AddRect(r);
    // Distance from a corner of the rectangle to the nearby control points, since the arc ends lie
    // `radius` away from it: a radius of 10 gives about 4.48.
    const float k = radius * (1 - kKappa);
    const float x0 = r.x, y0 = r.y, x1 = r.xMax(), y1 = r.yMax();
    MoveTo({x0 + radius, y0}).LineTo({x1 - radius, y0});
    CubicTo({x1 - k, y0}, {x1, y0 + k}, {x1, y0 + radius}).LineTo({x1, y1 - radius});
    CubicTo({x1, y1 - k}, {x1 - k, y1}, {x1 - radius, y1}).LineTo({x0 + radius, y1});
    CubicTo({x0 + k, y1}, {x0, y1 - k}, {x0, y1 - radius}).LineTo({x0, y0 + radius});
    return CubicTo({x0, y0 + k}, {x0 + k, y0}, {x0 + radius, y0}).Close();
}

Path& Path::AddEllipse(Vec2 c, Vec2 radii) {
    // Four quarter arcs, starting at the rightmost point and going down first, which is clockwise
    // with y pointing down.
    const float kx = radii.x * kKappa, ky = radii.y * kKappa, rx = radii.x, ry = radii.y;
    MoveTo({c.x + rx, c.y});
    CubicTo({c.x + rx, c.y + ky}, {c.x + kx, c.y + ry}, {c.x, c.y + ry});
    CubicTo({c.x - kx, c.y + ry}, {c.x - rx, c.y + ky}, {c.x - rx, c.y});
    CubicTo({c.x - rx, c.y - ky}, {c.x - kx, c.y - ry}, {c.x, c.y - ry});
    return CubicTo({c.x + kx, c.y - ry}, {c.x + rx, c.y - ky}, {c.x + rx, c.y}).Close();
}

Path& Path::AddPolygon(std::span<const Vec2> points) {
    if (points.empty()) return *this;
    MoveTo(points[0]);
    for (std::size_t i = 1; i < points.size(); ++i) LineTo(points[i]);
    return Close();
}

Path& Path::AddPath(const Path& other, const Affine& transform) {
    // Moving the control points is enough, because an affine map of a Bezier curve is the curve of
    // its mapped points.
    for (const Vec2& p : other.points_) points_.push_back(transform.Apply(p));
    verbs_.insert(verbs_.end(), other.verbs_.begin(), other.verbs_.end());
    // The pen state is taken over from the other path too, so if its last contour is open, the
    // next LineTo continues that contour.
    current_ = transform.Apply(other.current_);
    contourStart_ = transform.Apply(other.contourStart_);
    inContour_ = other.inContour_;
    return *this;
}

Path Path::Transformed(const Affine& transform) const { return Path().AddPath(*this, transform); }

Rect Path::Bounds() const {
    if (points_.empty()) return {};
    // The box starts inside out, so the first point sets both corners.
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, hi = lo * -1;
    for (const Vec2& p : points_) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

std::vector<Polyline> Path::Flatten(float tolerance) const {
    std::vector<Polyline> lines;
    // Drops a contour that never got past its first point. It runs before the next contour starts
    // and once at the end, so the returned polylines have at least two points.
    auto finish = [&] {
        if (!lines.empty() && lines.back().points.size() < 2) lines.pop_back();
    };
    // Index of the next unread point: Move and Line use one, Quad two, Cubic three and Close none.
    std::size_t p = 0;
    for (Verb verb : verbs_) {
        switch (verb) {
            case Verb::Move:
                finish();
                lines.push_back({{points_[p++]}, false});
                break;
            case Verb::Line:
                lines.back().points.push_back(points_[p++]);
                break;
            case Verb::Quad:
                FlattenQuad(lines.back().points.back(), points_[p], points_[p + 1], tolerance, lines.back().points);
                p += 2;
                break;
            case Verb::Cubic:
                FlattenCubic(lines.back().points.back(), points_[p], points_[p + 1], points_[p + 2], tolerance,
                             lines.back().points);
                p += 3;
                break;
            case Verb::Close:
                lines.back().closed = true;
                break;
        }
    }
    finish();
    return lines;
}

}  // namespace eng
