/*
 * Keeps two flags from the pointer events, held and inside, and derives the graphic's tint from
 * them and from whether interaction is allowed. Each handler that changes a flag ends in
 * RefreshTint, which works the tint out afresh, so repeating it does no harm.
 */
#include "engine/ui/Button.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace eng {

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // Without this, turning the button back on mid-press would show it pressed again.
    if (!interactable) held_ = false;
    RefreshTint();
}

bool Button::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

Graphic* Button::targetGraphic() const { return GetComponent<Graphic>(); }

void Button::OnEnable() { RefreshTint(); }

void Button::OnDisable() {
    held_ = inside_ = false;
    RefreshTint();
}

void Button::OnPointerDown(const PointerEventData&) {
    // A press that lands while interaction is off stays unheld, even if it is allowed again before
    // the release.
    held_ = IsInteractable();
    inside_ = true;
    RefreshTint();
}

void Button::OnPointerUp(const PointerEventData&) {
    held_ = false;
    RefreshTint();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerEnter(const PointerEventData&) {
    inside_ = true;
    RefreshTint();
}

void Button::OnPointerExit(const PointerEventData&) {
    inside_ = false;
    RefreshTint();
}

void Button::RefreshTint() {
    Graphic* graphic = targetGraphic();
    if (!graphic) return;
    if (!IsInteractable())
        graphic->SetTint(tints_.disabled);
    else if (held_ && inside_)
        graphic->SetTint(tints_.pressed);
    else
        graphic->SetTint(tints_.normal);
}

}  // namespace eng
