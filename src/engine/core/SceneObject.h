#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Scene;

// The layout rect of an object inside its parent's rect (y up, units of the
// canvas reference resolution). The local position is the pivot's position
// relative to the parent's pivot.
struct RectLayout {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{0, 0};
    Vec2 anchoredPosition{0, 0};
};

class SceneObject : public Object {
public:
    explicit SceneObject(std::string name = "Object");
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    // --- identity and hierarchy
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    SceneObject* parent() const { return parent_; }
    Scene* scene() const;
    std::size_t childCount() const { return children_.size(); }
    SceneObject* child(std::size_t i) const { return children_[i].get(); }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    SceneObject& CreateChild(std::string name);
    // Moves this object (with its subtree) under newParent, or to the scene
    // root of its current scene when newParent is null (outside any scene that
    // does nothing). keepWorldPosition keeps where it is on screen.
    void SetParent(SceneObject* newParent, bool keepWorldPosition = false);
    int siblingIndex() const;  // -1 for a lone object (no parent, no scene)
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    bool IsChildOf(const SceneObject& ancestor) const;
    std::string path() const;  // "/Root/child/grandchild"

    // "a/b": the child a, then its child b (direct children, like a file path).
    SceneObject* Find(std::string_view relativePath) const;
    // Any descendant (depth first, in order) with this name.
    SceneObject* FindDeep(std::string_view name) const;
    void ForEachDescendant(const std::function<void(SceneObject&)>& visit, bool includeSelf = true);

    // --- activity
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // --- transform
    RectLayout& rect() { return rect_; }
    const RectLayout& rect() const { return rect_; }
    Vec2 localScale() const { return scale_; }
    void SetLocalScale(Vec2 s) { scale_ = s; }
    void SetLocalScale(float s) { scale_ = {s, s}; }
    float localRotation() const { return rotation_; }  // degrees, counter-clockwise
    void SetLocalRotation(float degrees) { rotation_ = degrees; }
    // Turn about the vertical axis, seen head-on: at 90 degrees the object is edge-on (card flips).
    float localRotationY() const { return rotationY_; }
    void SetLocalRotationY(float degrees) { rotationY_ = degrees; }
    Vec2 anchoredPosition() const { return rect_.anchoredPosition; }
    void SetAnchoredPosition(Vec2 p) { rect_.anchoredPosition = p; }
    Vec2 sizeDelta() const { return rect_.sizeDelta; }
    void SetSizeDelta(Vec2 s) { rect_.sizeDelta = s; }
    // Convenience for the common case: anchors and pivot at the centre.
    void SetCentered(Vec2 position, Vec2 size);
    // Stretch to fill the parent with the given insets.
    void SetStretch(float left = 0, float right = 0, float bottom = 0, float top = 0);

    Vec2 rectSize() const;              // resolved size of this object's rect
    Rect localRect() const;             // own rect, relative to own pivot
    Vec2 localPosition() const;         // pivot relative to the parent's pivot
    void SetLocalPosition(Vec2 p);
    Affine localToParent() const;
    Affine localToWorld() const;        // world = the canvas space of the scene root
    Vec2 worldPosition() const;
    void SetWorldPosition(Vec2 p);
    Vec2 lossyScale() const;

    // --- components
    template <class T, class... A>
    T& AddComponent(A&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class SceneManager;
    friend class Instantiator;
    friend class Component;
    friend class Runtime;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    void AttachComponent(std::unique_ptr<Component> c, Cloner cloner);
    void PropagateActive(bool parentActive);
    void Activate();
    void Deactivate();
    void DestroyComponents();
    Vec2 parentRectSize() const;
    Vec2 parentPivotOffset() const;
    std::unique_ptr<SceneObject> DetachFromParent();

    std::string name_;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots only; children ask their root
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Cloner> cloners_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    RectLayout rect_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float rotationY_ = 0;
};

// ---- templates

template <class T, class... A>
T& SceneObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *c;
    Cloner cloner = nullptr;
    if constexpr (std::is_copy_constructible_v<T>)
        cloner = [](const Component& src) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(src));
        };
    AttachComponent(std::move(c), cloner);
    return ref;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested()) out.push_back(t);
    return out;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
        if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (auto& ch : children_)
        for (auto* t : ch->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace eng
