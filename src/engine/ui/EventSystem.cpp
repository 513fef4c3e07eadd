/*
 * Turns successive pointer states into enter, exit, down, up, click and drag calls on scene
 * objects. Process finds the topmost object under the pointer, then runs hover, press, drag and
 * release in that order, all filling and passing on the same data_. Press chooses the press and
 * drag targets, which Drag and Release use in later calls. The hovered chain and the drag target
 * are kept as Refs and tested before use, because handlers may change the tree.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiRaycast.h"

namespace eng {
namespace {

template <class Handler>
bool Hears(const SceneObject& o) {
    for (auto& c : o.components())
        if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled() && !c->destroyRequested()) return true;
    return false;
}

// The object itself or its nearest parent with a component that hears Handler.
template <class Handler>
SceneObject* NearestHearing(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->parent())
        if (Hears<Handler>(*o)) return o;
    return nullptr;
}

// Calls every hearing component of one object. A handler may change the
// tree, so the listeners are gathered first and checked before each call.
template <class Handler, class Call>
void Send(SceneObject* target, Call call) {
    if (!target) return;
    std::vector<std::pair<Ref<Component>, Handler*>> listeners;
    for (auto& c : target->components())
        if (auto* h = dynamic_cast<Handler*>(c.get())) listeners.emplace_back(Ref<Component>(c.get()), h);
    for (auto& [ref, handler] : listeners)
        if (ref && ref->isActiveAndEnabled() && !ref->destroyRequested()) call(*handler);
}

std::vector<Ref<SceneObject>> ChainFrom(SceneObject* hit) {
    std::vector<Ref<SceneObject>> chain;
    for (SceneObject* o = hit; o; o = o->parent()) chain.emplace_back(o);
    return chain;
}

bool Holds(const std::vector<Ref<SceneObject>>& chain, const Ref<SceneObject>& o) {
    return std::find(chain.begin(), chain.end(), o) != chain.end();
}

}  // namespace

void EventSystem::Process(const PointerState& pointer) {
    if (!pointer.present) return LeaveAll();
    // Hover is worked out again only when the pointer moves or its press changes.
    if (!pointer.moved && !pointer.wentDown && !pointer.wentUp) return;
    // The first position after an absence gives a zero delta, not a jump from where the pointer
    // was last seen.
    data_.delta = seen_ ? pointer.position - lastPosition_ : Vec2{};
    lastPosition_ = pointer.position;
    seen_ = true;
    data_.position = pointer.position;
    SceneObject* hit = TopmostAt(pointer.position);
    data_.hit = hit;

    // Counting wentDown lets a tap that starts and ends within one call still hover and press as
    // pressed.
    data_.pressed = pointer.pressed || pointer.wentDown;
    Hover(hit);
    if (pointer.wentDown) Press(hit);
    if (pointer.moved && data_.pressed) Drag();
    if (pointer.wentUp) {
        // Cleared first, so the up, click and end-drag handlers see the pointer as no longer
        // pressed.
        data_.pressed = false;
        Release(hit);
    }
}

void EventSystem::Hover(SceneObject* hit) {
    auto chain = ChainFrom(hit);
    // True on the first pressed call after an unpressed one; the whole chain then exits and enters
    // again. Exits run from the innermost object outwards, enters from the outermost inwards.
    const bool enterAgain = data_.pressed && !enteredPressed_;
    for (auto& o : entered_)
        if (o && (enterAgain || !Holds(chain, o)))
            Send<IPointerExitHandler>(o.get(), [&](auto& h) { h.OnPointerExit(data_); });
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (*it && (enterAgain || !Holds(entered_, *it)))
            Send<IPointerEnterHandler>(it->get(), [&](auto& h) { h.OnPointerEnter(data_); });
    entered_ = std::move(chain);
    enteredPressed_ = data_.pressed;
}

void EventSystem::Press(SceneObject* hit) {
    data_.pressPosition = data_.position;
    data_.dragging = false;
    SceneObject* press = NearestHearing<IPointerDownHandler>(hit);
    if (press)
        Send<IPointerDownHandler>(press, [&](auto& h) { h.OnPointerDown(data_); });
    else
        press = NearestHearing<IPointerClickHandler>(hit);
    data_.pointerPress = press;
    dragTarget_ = NearestHearing<IDragHandler>(hit);
    Send<IInitializePotentialDragHandler>(dragTarget_.get(), [&](auto& h) { h.OnInitializePotentialDrag(data_); });
}

void EventSystem::Drag() {
    if (!dragTarget_) return;
    if (!data_.dragging) {
        const Vec2 moved = data_.position - data_.pressPosition;
        // Measured from the press position, not from the last call: moves of 6 and then 4 units
        // the same way reach 10 and start the drag.
        if (std::hypot(moved.x, moved.y) < kDragThreshold) return;
        data_.dragging = true;
        Send<IBeginDragHandler>(dragTarget_.get(), [&](auto& h) { h.OnBeginDrag(data_); });
        if (data_.pointerPress && !(data_.pointerPress == dragTarget_)) {
            Send<IPointerUpHandler>(data_.pointerPress.get(), [&](auto& h) { h.OnPointerUp(data_); });
            // The early up ends the press, and clearing the target keeps Release from sending a
            // second up or a click.
            data_.pointerPress = nullptr;
        }
    }
    Send<IDragHandler>(dragTarget_.get(), [&](auto& h) { h.OnDrag(data_); });
}

void EventSystem::Release(SceneObject* hit) {
    if (SceneObject* press = data_.pointerPress.get()) {
        Send<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(data_); });
        if (NearestHearing<IPointerClickHandler>(hit) == press)
            Send<IPointerClickHandler>(press, [&](auto& h) { h.OnPointerClick(data_); });
    }
    if (data_.dragging) Send<IEndDragHandler>(dragTarget_.get(), [&](auto& h) { h.OnEndDrag(data_); });
    data_.pointerPress = nullptr;
    data_.dragging = false;
    dragTarget_ = nullptr;
    // After a tap within one call this would otherwise stay true, and the next press would not
    // enter the hovered objects again.
    enteredPressed_ = false;
}

void EventSystem::LeaveAll() {
    for (auto& o : entered_)
        if (o) Send<IPointerExitHandler>(o.get(), [&](auto& h) { h.OnPointerExit(data_); });
    entered_.clear();
    enteredPressed_ = false;
    seen_ = false;
}

}  // namespace eng
