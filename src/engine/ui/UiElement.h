#pragma once
#include "engine/core/Component.h"

namespace eng {

// Base of the UI parts that the frame walk must notice on every object it
// visits (graphics, groups, masks).
class UiElement : public Component {
public:
    enum class Role { Graphic, Group, Mask };
    Role uiRole() const { return role_; }

    // The component as a UI element, or null. Answers from a small table of
    // the component classes seen so far: a dynamic_cast on every component
    // of every object each frame would cost a fifth of building the draw list.
    static UiElement* Of(Component& component);

protected:
    explicit UiElement(Role role) : role_(role) {}

private:
    Role role_;
};

}  // namespace eng
