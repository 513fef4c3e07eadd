#pragma once
#include "engine/core/Object.h"
#include "engine/core/RuntimeContext.h"

namespace eng {

// The one live object of a kind (a controller, a panel) that others reach
// without a path, kept in the current context so that each Runtime starts
// with none and leaves none behind.
template <class T>
struct InstanceSlot {
    Ref<T> ref;
};

template <class T>
Ref<T>& InstanceOf() {
    return RuntimeContext::Current().Get<InstanceSlot<T>>().ref;
}

}  // namespace eng
