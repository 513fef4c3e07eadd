/*
 * Builds a stroke out of simple overlapping polygons instead of tracing one outline. Repeated
 * points are removed first, then LineStroker appends a rectangle per segment, a pie slice per
 * corner and, for open lines, a half disc at both ends. The pieces are all wound the same way,
 * because in a NonZero fill opposite windings could cancel where they overlap.
 */
#include "engine/render/Stroker.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
// The points must differ, or this divides by zero; DistinctPoints ensures that for the lines
// stroked here.
Vec2 Direction(Vec2 from, Vec2 to) { return (to - from) / Length(to - from); }
Vec2 Normal(Vec2 direction) { return {-direction.y, direction.x}; }
float Angle(Vec2 v) { return std::atan2(v.y, v.x); }

// The sum of cross products is twice the signed area, and a negative sum means the order has to be
// reversed.
void WindPositive(Polyline& polygon) {
    float twiceArea = 0;
    const auto& p = polygon.points;
    for (std::size_t i = 0; i < p.size(); ++i) twiceArea += Cross(p[i], p[(i + 1) % p.size()]);
    if (twiceArea < 0) std::reverse(polygon.points.begin(), polygon.points.end());
}

// The centre, then an arc from startAngle turning by sweep (radians).
Polyline Pie(Vec2 centre, float radius, float startAngle, float sweep, float tolerance) {
    // Largest angle whose chord stays within tolerance of the arc. Radius 5 at 0.1 gives 2 *
    // acos(0.98), about 0.40 radians, so a half disc takes 8 steps. A radius no larger than the
    // tolerance uses quarter turns.
    const float step = tolerance < radius ? 2 * std::acos(1 - tolerance / radius) : kPi / 2;
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / step)));
    Polyline pie{{centre}, true};
    for (int i = 0; i <= steps; ++i) {
        const float a = startAngle + sweep * static_cast<float>(i) / static_cast<float>(steps);
        pie.points.push_back(centre + Vec2{std::cos(a), std::sin(a)} * radius);
    }
    WindPositive(pie);
    return pie;
}

std::vector<Vec2> DistinctPoints(const Polyline& line) {
    constexpr float kSame = 1e-4f;
    std::vector<Vec2> points;
    for (const Vec2& p : line.points)
        if (points.empty() || Length(p - points.back()) > kSame) points.push_back(p);
    // A closed line that repeats its first point at the end would have a closing segment of no
    // length, so the repeat is dropped.
    if (line.closed && points.size() > 2 && Length(points.front() - points.back()) <= kSame) points.pop_back();
    return points;
}

class LineStroker {
public:
    LineStroker(float radius, float tolerance, std::vector<Polyline>& out)
        : radius_(radius), tolerance_(tolerance), out_(out) {}

    void Stroke(const std::vector<Vec2>& p, bool closed) {
        const std::size_t n = p.size();
        // A closed line has a segment back to its start and a join at each point. An open one has
        // neither a wrapping segment nor joins at its two ends, which get caps instead. At least
        // two points are required.
        const std::size_t segments = closed ? n : n - 1;
        for (std::size_t i = 0; i < segments; ++i) Segment(p[i], p[(i + 1) % n]);
        for (std::size_t i = closed ? 0 : 1; i < (closed ? n : n - 1); ++i) Join(p[(i + n - 1) % n], p[i], p[(i + 1) % n]);
        if (closed) return;
        // Half a turn starting from the normal passes behind the end: for a line heading along
        // (1,0) the arc runs from 90 to 270 degrees through (-1,0). The far end uses the reversed
        // direction to get the same effect.
        out_.push_back(Pie(p[0], radius_, Angle(Normal(Direction(p[0], p[1]))), kPi, tolerance_));
        out_.push_back(Pie(p[n - 1], radius_, Angle(Normal(Direction(p[n - 1], p[n - 2]))), kPi, tolerance_));
    }

private:
    void Segment(Vec2 a, Vec2 b) {
        const Vec2 side = Normal(Direction(a, b)) * radius_;
        Polyline quad{{a + side, b + side, b - side, a - side}, true};
        WindPositive(quad);
        out_.push_back(std::move(quad));
    }

    // Fills the wedge that opens on the outer side of a corner.
    void Join(Vec2 previous, Vec2 corner, Vec2 next) {
        const Vec2 in = Direction(previous, corner), out = Direction(corner, next);
        // The signed angle from one direction to the next. It also serves as the sweep, so the
        // slice runs from the edge of the incoming rectangle to that of the outgoing one. Going
        // from (1,0) to (0,1) turns +90 degrees, and the slice spans -90 to 0.
        const float turn = std::atan2(Cross(in, out), Dot(in, out));
        if (std::abs(turn) < 1e-6f) return;
        const Vec2 outerSide = turn > 0 ? Normal(in) * -1 : Normal(in);
        out_.push_back(Pie(corner, radius_, Angle(outerSide), turn, tolerance_));
    }

    float radius_, tolerance_;
    std::vector<Polyline>& out_;
};
}  // namespace

std::vector<Polyline> StrokePolygons(const std::vector<Polyline>& lines, float width, float tolerance) {
    std::vector<Polyline> polygons;
    // Written this way round so that NaN is rejected as well.
    if (!(width > 0)) return polygons;
    LineStroker stroker(width / 2, tolerance, polygons);
    for (const Polyline& line : lines) {
        const auto points = DistinctPoints(line);
        // A closed line with two distinct points left is stroked as an open one, with caps; a
        // single point draws nothing.
        if (points.size() >= 2) stroker.Stroke(points, line.closed && points.size() > 2);
    }
    return polygons;
}

}  // namespace eng
