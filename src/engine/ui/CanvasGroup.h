#pragma once
#include "engine/ui/UiElement.h"

namespace eng {

class SceneObject;

// Settings for a whole subtree: its alpha multiplies every graphic below,
// interactable = false turns its buttons off, blocksRaycasts = false lets the
// pointer pass through everything below.
class CanvasGroup : public UiElement {
public:
    CanvasGroup() : UiElement(Role::Group) {}

    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    // False when an enabled group on the object or above it says not interactable.
    static bool AllowsInteraction(const SceneObject& object);

    void OnEnable() override { RefreshButtons(); }
    void OnDisable() override { RefreshButtons(); }

private:
    void RefreshButtons();

    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace eng
