#pragma once
#include <type_traits>

#include "engine/core/SceneObject.h"

namespace eng {

// Copies a template object with its children and components under parent
// (or beside the template when parent is null). Refs inside the template that
// point into it point into the copy; Refs pointing elsewhere are kept.
// The copy keeps the template's name.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

// Copies the component's object as above; returns the copy of the component.
Component& Instantiate(const Component& component, SceneObject* parent = nullptr);

template <class T>
T& Instantiate(const T& component, SceneObject* parent = nullptr) {
    static_assert(std::is_copy_constructible_v<T>, "a component that cannot be copied stays behind");
    return static_cast<T&>(Instantiate(static_cast<const Component&>(component), parent));
}

// Gone at the end of the frame; until then it stays as it is.
void Destroy(SceneObject& object);
void Destroy(Component& component);

}  // namespace eng
