/*
 * Keeps the enabled controllers in a list owned by the current RuntimeContext, in the order they
 * were enabled, and runs one controller's recompute.
 */
#include "engine/ui/LayoutController.h"

#include <algorithm>

#include "engine/core/RuntimeContext.h"

namespace eng {
namespace {
struct EnabledControllers {
    std::vector<LayoutController*> controllers;
};
std::vector<LayoutController*>& Registry() { return RuntimeContext::Current().Get<EnabledControllers>().controllers; }
}  // namespace

void LayoutController::Rebuild() {
    Apply();
    Remember();
    // Cleared last, so a SetDirty raised while Apply runs does not ask for another rebuild.
    dirty_ = false;
}

void LayoutController::OnEnable() {
    Registry().push_back(this);
    dirty_ = true;
}

void LayoutController::OnDisable() { std::erase(Registry(), this); }

const std::vector<LayoutController*>& LayoutController::enabledControllers() { return Registry(); }

}  // namespace eng
