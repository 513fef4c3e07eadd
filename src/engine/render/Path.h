#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// A contour as straight segments. Fills treat every polyline as closed.
struct Polyline {
    std::vector<Vec2> points;
    bool closed = false;
};

// A vector outline in bitmap pixels (origin top-left, y down): contours of lines
// and quadratic and cubic Bezier curves. Drawing before the first MoveTo (or after
// Close) starts at the current point, like SVG paths do.
// The shapes added here wind clockwise on screen; cut holes with FillRule::EvenOdd.
class Path {
public:
    Path& MoveTo(Vec2 p);
    Path& LineTo(Vec2 p);
    Path& QuadTo(Vec2 control, Vec2 p);
    Path& CubicTo(Vec2 control1, Vec2 control2, Vec2 p);
    Path& Close();

    Path& AddRect(const Rect& r);
    Path& AddRoundedRect(const Rect& r, float radius);  // radius clamped to half the shorter side
    Path& AddEllipse(Vec2 centre, Vec2 radii);
    Path& AddCircle(Vec2 centre, float radius) { return AddEllipse(centre, {radius, radius}); }
    Path& AddPolygon(std::span<const Vec2> points);
    Path& AddPath(const Path& other, const Affine& transform = {});

    Path Transformed(const Affine& transform) const;
    bool empty() const { return verbs_.empty(); }
    Rect Bounds() const;    // of all points, control points included

    // Straight segments no farther than `tolerance` pixels from the curves.
    std::vector<Polyline> Flatten(float tolerance = 0.1f) const;

private:
    enum class Verb : std::uint8_t { Move, Line, Quad, Cubic, Close };
    void EnsureContour();

    std::vector<Verb> verbs_;
    std::vector<Vec2> points_;
    Vec2 current_, contourStart_;
    bool inContour_ = false;
};

}  // namespace eng
