#include "engine/ui/UiDrawBuilder.h"

#include <array>
#include <vector>

#include "engine/render/Fonts.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiTraversal.h"

namespace eng {
namespace {

// Canvas units (y up) to output pixels (y down).
Affine CanvasToOutput(const Viewport& vp) {
    return {vp.scale, 0, 0, -vp.scale, vp.offset.x, vp.offset.y + vp.size.y * vp.scale};
}

Rect CanvasArea(const Viewport& vp) {
    return {vp.offset.x, vp.offset.y, vp.size.x * vp.scale, vp.size.y * vp.scale};
}

// What drawing one canvas needs at every graphic.
struct CanvasPass {
    DrawList& out;
    Affine toOutput;  // canvas units to output pixels
    Rect area;        // the canvas on the output, in pixels
    float scale;      // output pixels per canvas unit
};

std::array<std::uint64_t, 2> AtlasGenerations() {
    return {Fonts::Regular().atlasGeneration(), Fonts::Bold().atlasGeneration()};
}

}  // namespace

void UiDrawBuilder::Build(DrawList& out) {
    static std::vector<Canvas*> canvases;  // kept from frame to frame, so drawing allocates nothing
    Canvas::InDrawOrder(canvases);
    if (!canvases.empty()) out.clearColor = canvases.front()->letterboxColor();
    const auto atlases = AtlasGenerations();
    for (Canvas* canvas : canvases) BuildCanvas(*canvas, out);
    // A text that grew a font atlas moved the uvs of texts already written: write them all again.
    if (AtlasGenerations() == atlases) return;
    out.Clear();
    for (Canvas* canvas : canvases) BuildCanvas(*canvas, out);
}

void UiDrawBuilder::BuildCanvas(Canvas& canvas, DrawList& out) {
    canvas.FitToOutput();
    CanvasScaler& scaler = canvas.scaler();
    const CanvasPass pass{out, CanvasToOutput(scaler.viewport()), CanvasArea(scaler.viewport()),
                          scaler.viewport().scale};
    // One captured pointer fits the visitor's own storage: no allocation per canvas.
    UiTraversal::Walk(canvas, UiTraversal::Purpose::Drawing, [&pass](const UiVisit& v) {
        Rect clip = pass.area;
        if (v.clip && !IntersectRects(pass.area, TransformedBounds(pass.toOutput, *v.clip), clip)) return;
        UiMeshWriter writer(pass.out, pass.toOutput * v.world, clip, v.alpha, pass.scale);
        v.graphic.Populate(writer, v.rect);
    });
}

}  // namespace eng
