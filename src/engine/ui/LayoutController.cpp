#include "engine/ui/LayoutController.h"

#include <algorithm>

namespace eng {
namespace {
std::vector<LayoutController*>& Registry() {
    static std::vector<LayoutController*> controllers;
    return controllers;
}
}  // namespace

void LayoutController::Rebuild() {
    Apply();
    Remember();
    dirty_ = false;
}

void LayoutController::OnEnable() {
    Registry().push_back(this);
    dirty_ = true;
}

void LayoutController::OnDisable() { std::erase(Registry(), this); }

const std::vector<LayoutController*>& LayoutController::enabledControllers() { return Registry(); }

}  // namespace eng
