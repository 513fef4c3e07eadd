#pragma once
#include <vector>

#include "engine/render/Path.h"

namespace eng {

// The outline of lines drawn `width` wide with round joins and round caps, as
// polygons that all wind the same way: filled with FillRule::NonZero they unite
// into the stroke. Each segment becomes a rectangle, each corner a pie slice on its
// outer side, each open end a half disc.
std::vector<Polyline> StrokePolygons(const std::vector<Polyline>& lines, float width, float tolerance = 0.1f);

}  // namespace eng
