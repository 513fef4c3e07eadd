/*
 * Decides whether groups allow interaction by walking up the parents, and retints the buttons
 * below a group when its setting changes.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace eng {

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent())
        for (auto* group : o->GetComponents<CanvasGroup>())
            if (group->enabled() && !group->interactable_) return false;
    return true;
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    RefreshButtons();
}

void CanvasGroup::RefreshButtons() {
    for (Button* button : gameObject().GetComponentsInChildren<Button>()) button->RefreshTint();
}

}  // namespace eng
