/*
 * Turns polygons into rows of coverage inside a clip rectangle. Rasterize builds a sorted edge
 * list, then samples each pixel row on several sub-scanlines; these add spans to per-column
 * accumulators, which EmitRow sums, passes to the sink and zeroes for the next row. Samples must
 * run from top to bottom, because nextEdge_ and the active edges only move forward.
 */
#include "engine/render/CoverageRasterizer.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Rectangles that do not overlap give x1 <= x0 or y1 <= y0, which empty() reports, so callers need
// no separate test.
PixelRect PixelRect::Intersect(const PixelRect& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

namespace {
// Whole pixels far beyond any bitmap, safe to convert to int.
int Floor(float v) { return static_cast<int>(std::floor(std::clamp(v, -1e8f, 1e8f))); }
int Ceil(float v) { return static_cast<int>(std::ceil(std::clamp(v, -1e8f, 1e8f))); }
bool Finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }
}  // namespace

// Rounds outwards: a span from 1.2 to 3.5 becomes 1 to 4, that is pixels 1, 2 and 3.
PixelRect PixelRect::Around(const Rect& r) { return {Floor(r.x), Floor(r.y), Ceil(r.xMax()), Ceil(r.yMax())}; }

void CoverageRasterizer::BuildEdges(const std::vector<Polyline>& polygons) {
    edges_.clear();
    for (const Polyline& polygon : polygons) {
        const auto& pts = polygon.points;
        for (std::size_t i = 0; i < pts.size(); ++i) {
            // The modulo joins the last point back to the first, so a polygon need not repeat its
            // starting point.
            const Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
            if (a.y == b.y || !Finite(a) || !Finite(b)) continue;  // horizontal edges never cross a scanline
            const float slope = (b.x - a.x) / (b.y - a.y);
            // Edges are stored with the smaller y first, and winding keeps the direction they were
            // drawn in: 1 for growing y, -1 for falling y. NonZero filling depends on that sign.
            edges_.push_back(a.y < b.y ? Edge{a.x, a.y, b.y, slope, 1} : Edge{b.x, b.y, a.y, slope, -1});
        }
    }
    // The order by y0 lets SampleSubScanline take in new edges with one index that never goes
    // back.
    std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
}

// Adds one span in constant time, however long it is. From 1.25 to 4.5, cell 1 gets 0.75 of the
// weight and cell 4 gets 0.5; the steps rise at 2 and fall at 4, so columns 2 and 3 get the full
// weight when EmitRow sums them.
void CoverageRasterizer::AddSpan(float from, float to, const PixelRect& clip) {
    const auto width = static_cast<float>(clip.x1 - clip.x0);
    const float a = std::clamp(from - static_cast<float>(clip.x0), 0.0f, width);
    const float b = std::clamp(to - static_cast<float>(clip.x0), 0.0f, width);
    if (b <= a) return;
    constexpr float weight = 1.0f / kSubScanlines;
    // A span reaching the right side of the clip gives ib equal to the width, one past the last
    // column. The accumulators have spare entries for it.
    const int ia = static_cast<int>(a), ib = static_cast<int>(b);
    if (ia == ib) {
        cells_[ia] += (b - a) * weight;
    } else {
        cells_[ia] += (static_cast<float>(ia + 1) - a) * weight;
        steps_[ia + 1] += weight;
        steps_[ib] -= weight;
        cells_[ib] += (b - static_cast<float>(ib)) * weight;
    }
    touchedMin_ = std::min(touchedMin_, ia);
    touchedMax_ = std::max(touchedMax_, ib);
}

void CoverageRasterizer::SampleSubScanline(float y, FillRule rule, const PixelRect& clip) {
    while (nextEdge_ < edges_.size() && edges_[nextEdge_].y0 <= y) active_.push_back(&edges_[nextEdge_++]);
    // An edge covers y0 <= y < y1, so a vertex shared by two edges that continue downwards is
    // counted once, not twice.
    std::erase_if(active_, [y](const Edge* e) { return e->y1 <= y; });
    if (active_.empty()) return;
    crossings_.clear();
    for (const Edge* e : active_) crossings_.push_back({e->x0 + (y - e->y0) * e->slope, e->winding});
    // A line crosses few edges: insertion sort beats std::sort here.
    for (std::size_t i = 1; i < crossings_.size(); ++i)
        for (std::size_t j = i; j > 0 && crossings_[j].x < crossings_[j - 1].x; --j) std::swap(crossings_[j], crossings_[j - 1]);
    auto inside = [rule](int winding) { return rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0; };
    // Two overlapping shapes of the same direction give windings 1, 2, 1, 0 from left to right.
    // NonZero makes one span of that, while EvenOdd makes two with a gap where the winding is 2.
    int winding = 0;
    float spanStart = 0;
    for (const Crossing& c : crossings_) {
        const bool wasInside = inside(winding);
        winding += c.winding;
        if (!wasInside && inside(winding)) spanStart = c.x;
        if (wasInside && !inside(winding)) AddSpan(spanStart, c.x, clip);
    }
}

void CoverageRasterizer::EmitRow(int y, const PixelRect& clip, const RowSink& sink) {
    if (touchedMax_ < touchedMin_) return;
    // Drops the extra column that a span ending exactly at the clip's right side touches.
    const int last = std::min(touchedMax_, clip.x1 - clip.x0 - 1);
    float running = 0;
    for (int x = touchedMin_; x <= last; ++x) {
        // Columns before touchedMin_ hold no steps, so the running sum can start from 0 there.
        running += steps_[x];
        row_[x - touchedMin_] = std::clamp(cells_[x] + running, 0.0f, 1.0f);
    }
    if (last >= touchedMin_) sink(y, clip.x0 + touchedMin_, row_.data(), last - touchedMin_ + 1);
    // Only the touched range is cleared, including the extra column; anything left behind would
    // leak into the next row.
    std::fill(cells_.begin() + touchedMin_, cells_.begin() + touchedMax_ + 1, 0.0f);
    std::fill(steps_.begin() + touchedMin_, steps_.begin() + touchedMax_ + 1, 0.0f);
    touchedMin_ = clip.x1 - clip.x0;
    touchedMax_ = -1;
}

void CoverageRasterizer::Rasterize(const std::vector<Polyline>& polygons, FillRule rule, const PixelRect& clip,
                                   const RowSink& sink) {
    if (clip.empty()) return;
    BuildEdges(polygons);
    if (edges_.empty()) return;
    float top = edges_.front().y0, bottom = top;
    for (const Edge& e : edges_) bottom = std::max(bottom, e.y1);
    // Starting below the top of the shape is fine: the first sample takes in every edge that began
    // above it and drops those that have already ended.
    const int firstRow = std::max(clip.y0, Floor(top));
    const int endRow = std::min(clip.y1, Ceil(bottom));
    const auto width = static_cast<std::size_t>(clip.x1 - clip.x0);
    cells_.assign(width + 2, 0.0f);
    steps_.assign(width + 2, 0.0f);
    row_.resize(width);
    touchedMin_ = static_cast<int>(width);
    touchedMax_ = -1;
    // The pointers refer to edges_, which has just been rebuilt, so none may be kept from an
    // earlier call.
    active_.clear();
    nextEdge_ = 0;
    for (int row = firstRow; row < endRow; ++row) {
        // Samples sit at the middle of each sub-scanline: for row 5 they run from 5.03125 to
        // 5.96875.
        for (int s = 0; s < kSubScanlines; ++s)
            SampleSubScanline(static_cast<float>(row) + (static_cast<float>(s) + 0.5f) / kSubScanlines, rule, clip);
        EmitRow(row, clip, sink);
    }
}

}  // namespace eng
