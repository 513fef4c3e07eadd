#pragma once
#include <algorithm>

#include "engine/core/Math.h"

namespace eng {

// The bands at the top and bottom of an output that a phone's notch, status
// bar or home indicator covers, in output pixels.
struct SafeInsets {
    float top = 0, bottom = 0;
    bool operator==(const SafeInsets&) const = default;
};

// Where the canvas (the 720 x 1280 portrait reference, y up) lands in an
// output of some pixel size (y down). An output as tall as the reference or
// wider shows the reference scaled to fit, centred, with bars at the sides.
// A taller one (a phone) keeps the reference width and grows the canvas's
// height to fill it, so there are no bars above and below.
struct Viewport {
    static constexpr float kReferenceWidth = 720;
    static constexpr float kReferenceHeight = 1280;

    float scale = 1;                                // output pixels per canvas unit
    Vec2 offset;                                    // output pixel of the canvas's top-left corner
    Vec2 size{kReferenceWidth, kReferenceHeight};   // the canvas, in canvas units

    static Viewport Fit(int outputWidth, int outputHeight) {
        Viewport v;
        // Compared in whole numbers, so an output of exactly the reference's aspect keeps today's fit.
        const bool taller = static_cast<long long>(outputHeight) * static_cast<long long>(kReferenceWidth) >
                            static_cast<long long>(outputWidth) * static_cast<long long>(kReferenceHeight);
        if (taller && outputWidth > 0) {
            v.scale = outputWidth / kReferenceWidth;
            v.size = {kReferenceWidth, outputHeight / v.scale};
            return v;
        }
        v.scale = std::min(outputWidth / kReferenceWidth, outputHeight / kReferenceHeight);
        v.offset = {(outputWidth - kReferenceWidth * v.scale) / 2, (outputHeight - kReferenceHeight * v.scale) / 2};
        return v;
    }
    // Canvas units have their origin at the bottom-left corner of the canvas.
    Vec2 CanvasToPixels(Vec2 p) const { return {offset.x + p.x * scale, offset.y + (size.y - p.y) * scale}; }
    Vec2 PixelsToCanvas(Vec2 p) const { return {(p.x - offset.x) / scale, size.y - (p.y - offset.y) / scale}; }
};

}  // namespace eng
