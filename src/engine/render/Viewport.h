#pragma once
#include <algorithm>

#include "engine/core/Math.h"

namespace eng {

// Where the canvas (the 720 x 1280 portrait reference, y up) lands in an
// output of some pixel size (y down): scaled to fit, keeping its aspect, centred.
struct Viewport {
    static constexpr float kReferenceWidth = 720;
    static constexpr float kReferenceHeight = 1280;

    float scale = 1;   // output pixels per canvas unit
    Vec2 offset;       // output pixel of the canvas's top-left corner

    static Viewport Fit(int outputWidth, int outputHeight) {
        Viewport v;
        v.scale = std::min(outputWidth / kReferenceWidth, outputHeight / kReferenceHeight);
        v.offset = {(outputWidth - kReferenceWidth * v.scale) / 2, (outputHeight - kReferenceHeight * v.scale) / 2};
        return v;
    }
    // Canvas units have their origin at the bottom-left corner of the reference rect.
    Vec2 CanvasToPixels(Vec2 p) const { return {offset.x + p.x * scale, offset.y + (kReferenceHeight - p.y) * scale}; }
    Vec2 PixelsToCanvas(Vec2 p) const {
        return {(p.x - offset.x) / scale, kReferenceHeight - (p.y - offset.y) / scale};
    }
};

}  // namespace eng
