#pragma once
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

// Routes the one pointer (mouse and touch alike) to the UI, once a frame:
// the topmost raycast target under it is hit, and the handlers found from it
// up through its parents hear enter/exit, down, up, click and drags.
// - Enter fires when the pointer, pressed or not, comes onto an object; a
//   press over an object hovered without a press enters it again, pressed,
//   so a mouse click acts like a touch landing.
// - Up goes to the object that took the down; click only when the release
//   lands on that same object.
// - A press that moves kDragThreshold becomes a drag of the nearest drag
//   handler, and a different object's press is then called off (no click).
class EventSystem {
public:
    static constexpr float kDragThreshold = 10;  // canvas units

    void Process(const PointerState& pointer);
    const PointerEventData& eventData() const { return data_; }

private:
    void Hover(SceneObject* hit);
    void Press(SceneObject* hit);
    void Drag();
    void Release(SceneObject* hit);
    void LeaveAll();

    PointerEventData data_;
    std::vector<Ref<SceneObject>> entered_;  // the hovered object and its parents, innermost first
    bool enteredPressed_ = false;
    Ref<SceneObject> dragTarget_;
    Vec2 lastPosition_;
    bool seen_ = false;
};

}  // namespace eng
