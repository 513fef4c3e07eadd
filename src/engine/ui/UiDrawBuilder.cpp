#include "engine/ui/UiDrawBuilder.h"

#include <array>

#include "engine/render/Fonts.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiTraversal.h"

namespace eng {
namespace {

// Canvas units (y up) to output pixels (y down).
Affine CanvasToOutput(const Viewport& vp) {
    return {vp.scale, 0, 0, -vp.scale, vp.offset.x, vp.offset.y + Viewport::kReferenceHeight * vp.scale};
}

Rect CanvasArea(const Viewport& vp) {
    return {vp.offset.x, vp.offset.y, Viewport::kReferenceWidth * vp.scale, Viewport::kReferenceHeight * vp.scale};
}

std::array<std::uint64_t, 2> AtlasGenerations() {
    return {Fonts::Regular().atlasGeneration(), Fonts::Bold().atlasGeneration()};
}

}  // namespace

void UiDrawBuilder::Build(DrawList& out) {
    const auto canvases = Canvas::InDrawOrder();
    if (!canvases.empty()) out.clearColor = canvases.front()->letterboxColor();
    const auto atlases = AtlasGenerations();
    for (Canvas* canvas : canvases) BuildCanvas(*canvas, out);
    // A text that grew a font atlas moved the uvs of texts already written: write them all again.
    if (AtlasGenerations() == atlases) return;
    out.Clear();
    for (Canvas* canvas : canvases) BuildCanvas(*canvas, out);
}

void UiDrawBuilder::BuildCanvas(Canvas& canvas, DrawList& out) {
    CanvasScaler& scaler = canvas.scaler();
    scaler.SetOutputSize(out.width, out.height);
    const Affine toOutput = CanvasToOutput(scaler.viewport());
    const Rect area = CanvasArea(scaler.viewport());
    UiTraversal::Walk(canvas, UiTraversal::Purpose::Drawing, [&](const UiVisit& v) {
        Rect clip = area;
        if (v.clip && !IntersectRects(area, TransformedBounds(toOutput, *v.clip), clip)) return;
        UiMeshWriter writer(out, toOutput * v.world, clip, v.alpha, scaler.viewport().scale);
        v.graphic.Populate(writer, v.rect);
    });
}

}  // namespace eng
