/*
 * Moves a component between its hooks from two inputs, its own enabled flag and whether its owner
 * is active, and ties its coroutines to the same state. The Run methods each check a flag first,
 * so a repeated call does nothing. SetEnabled calls RunAwake before RunEnable because RunEnable
 * refuses a component that has not woken.
 */
#include "engine/core/Component.h"

#include "engine/Runtime.h"
#include "engine/core/SceneObject.h"

namespace eng {

Component::~Component() {
    if (Runtime::exists()) Runtime::current().routines().StopAll(*this);
}

const std::string& Component::name() const { return owner_->name(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!owner_ || !owner_->activeInHierarchy()) return;
    if (enabled) {
        RunAwake();
        RunEnable();
    } else {
        RunDisable();
    }
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!isActiveAndEnabled()) return {};  // a hidden component runs no sequences
    return Runtime::current().routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) { Runtime::current().routines().Stop(handle); }

void Component::StopAllCoroutines() { Runtime::current().routines().StopAll(*this); }

void Component::RunAwake() {
    if (awoken_) return;
    awoken_ = true;
    Awake();
}

void Component::RunEnable() {
    if (enabledCalled_ || !awoken_) return;
    enabledCalled_ = true;
    OnEnable();
}

void Component::RunDisable() {
    if (!enabledCalled_) return;
    // Cleared before the hook runs, so a nested RunDisable ends at the check above and OnDisable
    // is called once per OnEnable.
    enabledCalled_ = false;
    StopAllCoroutines();
    OnDisable();
}

}  // namespace eng
