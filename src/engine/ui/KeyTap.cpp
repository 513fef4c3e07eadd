/*
 * Works out what a tap at a canvas point, or at a control's centre, would land on, by taking the
 * topmost object there and walking up its parents. Click leaves the whole decision to ButtonAt and
 * then invokes onClick itself.
 */
#include "engine/ui/KeyTap.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiRaycast.h"

namespace eng {

bool KeyTap::Reaches(const SceneObject& control) {
    if (!control.activeInHierarchy()) return false;
    for (const SceneObject* o = TopmostAt(RectCenterInCanvas(control)); o; o = o->parent())
        if (o == &control) return true;
    return false;
}

namespace {
// What hears a tap's click on an object: its first enabled click handler.
IPointerClickHandler* ClickHandlerOf(const SceneObject& o) {
    for (const auto& component : o.components())
        if (auto* handler = dynamic_cast<IPointerClickHandler*>(component.get());
            handler && component->isActiveAndEnabled() && !component->destroyRequested())
            return handler;
    return nullptr;
}
}  // namespace

Button* KeyTap::ButtonAt(Vec2 canvasPoint) {
    for (SceneObject* o = TopmostAt(canvasPoint); o; o = o->parent())
        if (IPointerClickHandler* handler = ClickHandlerOf(*o)) {
            // The nearest enabled click handler ends the search even if it is not a Button or is
            // not interactable, so a button further up is not clicked in its place.
            auto* button = dynamic_cast<Button*>(handler);
            return button && button->IsInteractable() ? button : nullptr;
        }
    return nullptr;
}

bool KeyTap::Click(Button& button) {
    if (ButtonAt(RectCenterInCanvas(button.gameObject())) != &button) return false;
    button.onClick.Invoke();
    return true;
}

}  // namespace eng
