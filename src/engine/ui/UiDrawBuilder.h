#pragma once
#include "engine/render/DrawList.h"

namespace eng {

class Canvas;

// Builds the frame's draw list from the live scenes' canvases: sorting
// order, then tree order; everything clipped to the canvas area, so the
// letterbox bars show the clear colour (the first canvas's letterbox colour).
class UiDrawBuilder {
public:
    static void Build(DrawList& out);
    static void BuildCanvas(Canvas& canvas, DrawList& out);
};

}  // namespace eng
