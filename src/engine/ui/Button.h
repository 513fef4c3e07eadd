#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class Graphic;

// A control that raises onClick when a press and its release both land on
// it, while it is interactable (its own flag and every CanvasGroup above).
// Its target graphic (by default the graphic on the same object) is tinted
// for the pressed and disabled states.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
public:
    Event<> onClick;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Its own flag and the CanvasGroups above it.
    bool IsInteractable() const;

    // The graphic on its own object, which it tints.
    Graphic* targetGraphic() const;

    struct Tints {
        Color normal = Color::White();
        Color pressed = Color::Rgb255(200, 200, 200);
        Color disabled = Color::Rgb255(200, 200, 200, 128);
    };
    const Tints& tints() const { return tints_; }

    // Shows the state again; CanvasGroups above it call this when they change.
    void RefreshTint();

    void OnEnable() override;
    void OnDisable() override;

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;
    void OnPointerEnter(const PointerEventData& e) override;
    void OnPointerExit(const PointerEventData& e) override;

private:
    Tints tints_;
    bool interactable_ = true;
    bool held_ = false;     // pressed down on this button
    bool inside_ = false;   // the pointer is over it
};

}  // namespace eng
