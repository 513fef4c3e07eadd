#pragma once
#include <functional>
#include <vector>

#include "engine/render/Path.h"

namespace eng {

enum class FillRule { NonZero, EvenOdd };

// Whole-pixel bounds, x0/y0 included, x1/y1 excluded.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    PixelRect Intersect(const PixelRect& o) const;
    static PixelRect Around(const Rect& r);  // the pixels that r touches
};

// Turns closed polygons into per-pixel coverage. Each pixel row is sampled on 16
// sub-scanlines; along a sub-scanline the edge crossings are exact, so coverage is
// exact across and in steps of 1/16 down. The fill rule is applied per sub-scanline,
// so overlapping polygons unite without seams or double-dark edges.
class CoverageRasterizer {
public:
    static constexpr int kSubScanlines = 16;
    // Called once per pixel row that has coverage: coverage[i] (0..1) is for pixel x0 + i.
    using RowSink = std::function<void(int y, int x0, const float* coverage, int count)>;

    void Rasterize(const std::vector<Polyline>& polygons, FillRule rule, const PixelRect& clip, const RowSink& sink);

private:
    struct Edge {
        float x0, y0, y1, slope;  // x at y0, dx/dy; y0 < y1
        int winding;
    };
    struct Crossing {
        float x;
        int winding;
    };
    void BuildEdges(const std::vector<Polyline>& polygons);
    void SampleSubScanline(float y, FillRule rule, const PixelRect& clip);
    void AddSpan(float from, float to, const PixelRect& clip);
    void EmitRow(int y, const PixelRect& clip, const RowSink& sink);

    std::vector<Edge> edges_;  // by y0
    std::vector<const Edge*> active_;
    std::vector<Crossing> crossings_;
    std::vector<float> cells_, steps_;  // per column: partial coverage, and running full-coverage steps
    std::vector<float> row_;
    int touchedMin_ = 0, touchedMax_ = -1;
    std::size_t nextEdge_ = 0;
};

}  // namespace eng
