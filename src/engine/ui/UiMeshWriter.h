#pragma once
#include <cstddef>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace eng {

// Where a graphic writes its shape: positions in the graphic's own local
// space (y up), uv over the texture (v down). The writer carries them into
// output pixels with the object's world transform and the canvas fit, and
// applies the alpha and clip that the tree around the graphic imposes.
// Quads that stay upright land on whole output pixels: edges are crisp, and
// neighbouring slices share their edges exactly (no seams between them).
class UiMeshWriter {
public:
    UiMeshWriter(DrawList& out, const Affine& localToOutput, const Rect& clip, float alpha, float canvasScale)
        : out_(out),
          toOutput_(localToOutput),
          clip_(clip),
          alpha_(alpha),
          canvasScale_(canvasScale),
          upright_(localToOutput.b == 0 && localToOutput.c == 0) {}

    // Output pixels per canvas unit: text is rasterized for it (object scales are left to the quads,
    // so a pop-in animation does not rasterize every size it passes through).
    float canvasScale() const { return canvasScale_; }
    // Output pixels per local unit: the canvas scale times the object's own scale.
    float outputScale() const;
    // A local point moved by less than a pixel so it lands on a whole output
    // pixel (unchanged when turned): text set from it stays sharp.
    Vec2 PixelAligned(Vec2 local) const;

    // An axis-aligned local rect; uvBottomLeft and uvTopRight belong to its corners.
    void Quad(TextureId texture, const Rect& local, Vec2 uvBottomLeft, Vec2 uvTopRight, Color color);
    // Any four local corners (top-left, top-right, bottom-right, bottom-left as seen on screen).
    void Quad(TextureId texture, const Vec2 local[4], const Vec2 uv[4], Color color);
    // A convex polygon, drawn as a fan from its first point.
    void Fan(TextureId texture, const Vec2* local, const Vec2* uv, std::size_t count, Color color);

private:
    Color Final(Color c) const { return {c.r, c.g, c.b, c.a * alpha_}; }
    DrawList& out_;
    Affine toOutput_;
    Rect clip_;
    float alpha_;
    float canvasScale_;
    bool upright_;
};

}  // namespace eng
