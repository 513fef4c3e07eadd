#pragma once
#include "engine/ui/UiElement.h"

namespace eng {

// Clips everything below it (and its own graphic) to its rect, for drawing
// and for the pointer alike: scroll views show their content through one.
// A rotated mask clips to the upright box around its rect.
class RectMask : public UiElement {
public:
    RectMask() : UiElement(Role::Mask) {}
};

}  // namespace eng
