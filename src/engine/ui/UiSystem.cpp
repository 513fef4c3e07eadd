/*
 * Ties the UI into the frame; layouts are rebuilt before Draw because the draw walk reads rects as
 * they stand.
 */
#include "engine/ui/UiSystem.h"

#include "engine/input/Input.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiDrawBuilder.h"

namespace eng {

void UiSystem::BeforeUpdate() { events_.Process(Input::pointer()); }

void UiSystem::BeforeDraw() { LayoutRebuilder::RebuildDirty(); }

void UiSystem::Draw(DrawList& out) { UiDrawBuilder::Build(out); }

}  // namespace eng
