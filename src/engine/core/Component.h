#pragma once
#include <string>

#include "engine/core/Object.h"

namespace eng {

class SceneObject;
class Routine;
class RoutineHandle;

// A behaviour attached to a SceneObject. Hooks, in the order they first run:
// Awake (the object is first active), OnEnable (shown), Start (before the
// first frame it takes part in), then Update / LateUpdate every frame and
// FixedUpdate every fixed tick; OnDisable when hidden (also through a parent)
// and OnDestroy when it goes away.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    ~Component() override;

    SceneObject& gameObject() const { return *owner_; }
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;

    // Timed sequences owned by this component; they stop when it is hidden.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Called after a template copy, once every Ref inside it points into the copy.
    virtual void OnCloned() {}

private:
    friend class SceneObject;
    friend class Runtime;
    friend class Instantiator;
    void RunAwake();
    void RunEnable();
    void RunDisable();
    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
};

}  // namespace eng
