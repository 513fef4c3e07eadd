#pragma once
#include "engine/core/Math.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiMeshWriter.h"

namespace eng {

// Something the UI draws inside its object's rect: a colour with alpha, and
// whether it catches the pointer (a raycast target). A Button's state tint
// is kept apart from the colour so the game's own colour and fades survive it.
class Graphic : public UiElement {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    Color drawColor() const { return color_ * tint_; }

    // Writes the shape for the object's rect (local space, relative to the pivot).
    virtual void Populate(UiMeshWriter& out, const Rect& rect) = 0;

protected:
    Graphic() : UiElement(Role::Graphic) {}

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace eng
