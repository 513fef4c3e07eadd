#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class SceneObject;

// What a pointer handler is told. Positions are canvas units.
struct PointerEventData {
    Vec2 position;
    Vec2 delta;          // movement since the previous frame
    Vec2 pressPosition;  // where the current press went down
    bool pressed = false;   // the pointer is held down (a touch, or a mouse button)
    bool dragging = false;  // the press has moved far enough to count as a drag
    Ref<SceneObject> pointerPress;  // the object that took the current press
    Ref<SceneObject> hit;           // the topmost object under the pointer
};

// Interfaces a component implements to hear the pointer. They are looked up
// from the hit object up through its parents; only enabled components of
// shown objects hear anything.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& e) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};
// Told at the press, before anything moves: a scroll view stops coasting.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(const PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
};

}  // namespace eng
