#pragma once
#include "engine/core/SceneObject.h"

namespace eng {

// Copies a template object with its children and components under parent
// (or beside the template when parent is null). Refs inside the template that
// point into it point into the copy; Refs pointing elsewhere are kept.
// The copy keeps the template's name.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

template <class T>
T& Instantiate(const T& component, SceneObject* parent = nullptr) {
    const SceneObject& src = component.gameObject();
    SceneObject& copy = Instantiate(src, parent);
    std::size_t index = 0;
    for (auto& c : src.components()) {
        if (c.get() == &component) break;
        ++index;
    }
    return static_cast<T&>(*copy.components()[index]);
}

// Gone at the end of the frame; until then it stays as it is.
void Destroy(SceneObject& object);
void Destroy(Component& component);

}  // namespace eng
