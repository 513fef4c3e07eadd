#include "engine/ui/UiSystem.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiDrawBuilder.h"

namespace eng {

// The output may have changed size since the last frame (a window dragged, a
// phone turned): canvases take it on before taps are routed and anchors resolve.
void UiSystem::BeforeUpdate() {
    Canvas::InDrawOrder(canvases_);
    for (Canvas* canvas : canvases_) canvas->FitToOutput();
    events_.Process(Input::pointer());
}

void UiSystem::BeforeDraw() { LayoutRebuilder::RebuildDirty(); }

void UiSystem::Draw(DrawList& out) { UiDrawBuilder::Build(out); }

}  // namespace eng
