/*
 * Implements the object tree: ownership, activity, components and layout. An object owns its
 * children and components, parent_ points back up, and the scene is found by climbing to the root.
 * activeInHierarchy_ caches the combined result of the parent's state and activeSelf_, and
 * PropagateActive brings it up to date and wakes or disables the subtree. Layout is not cached:
 * sizes and positions are worked out from the anchors and the parent chain on each call.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"

namespace eng {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children first, then our own components, so no component outlives its object.
    children_.clear();
    components_.clear();
}

Scene* SceneObject::scene() const {
    const SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

SceneObject& SceneObject::CreateChild(std::string name) {
    auto child = std::make_unique<SceneObject>(std::move(name));
    SceneObject& ref = *child;
    child->parent_ = this;
    children_.push_back(std::move(child));
    // Set directly, without PropagateActive, because a new child has no components or children to
    // wake. Components added later are woken by AttachComponent.
    ref.activeInHierarchy_ = activeInHierarchy_ && ref.activeSelf_;
    return ref;
}

// Hands ownership to the caller, so dropping the result frees the object and its subtree. An
// object with neither parent nor scene gives null.
std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
        std::unique_ptr<SceneObject> self = std::move(*it);
        siblings.erase(it);
        parent_ = nullptr;
        return self;
    }
    return scene_ ? scene_->ReleaseRoot(*this) : nullptr;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPosition) {
    if (newParent == parent_ && (newParent || scene_)) return;
    // A parent inside this object's own subtree would make a cycle of owners cut off from the
    // root. IsChildOf starts at the parent, so the object itself is tested separately.
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) return;
    // The scene and the world values come from the parent chain, so they must be read before the
    // object is detached.
    Scene* oldScene = scene();
    if (!newParent && !oldScene) return;  // no scene root to go to: detached, it would be freed
    const Vec2 world = worldPosition();
    const Vec2 worldScale = lossyScale();
    std::unique_ptr<SceneObject> self = DetachFromParent();
    if (!self) return;
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(self));
    } else if (oldScene) {
        oldScene->AdoptRoot(std::move(self));
    }
    if (keepWorldPosition) {
        Vec2 parentScale = parent_ ? parent_->lossyScale() : Vec2{1, 1};
        // A world scale of 2 under a parent scale of 4 gives a local scale of 0.5. A parent scale
        // of zero cannot be divided out, so that axis falls back to 1.
        scale_ = {parentScale.x ? worldScale.x / parentScale.x : 1, parentScale.y ? worldScale.y / parentScale.y : 1};
        SetWorldPosition(world);
    }
    // A root has no parent to ask, so a live scene stands in for an active parent.
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : (scene() && scene()->isLive());
    PropagateActive(parentActive);
}

int SceneObject::siblingIndex() const {
    if (!parent_ && !scene_) return -1;  // a lone object has no siblings
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent_ && !scene_) return;
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& c) { return c.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    list.erase(it);
    // Clamped after the erase, against the shortened list. Moving A in [A, B, C] to index 5 leaves
    // two entries, so it goes in at 2 and gives [B, C, A].
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(self));
}

// The huge index relies on the clamp in SetSiblingIndex to become the end of the list.
void SceneObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

std::string SceneObject::path() const {
    std::string out;
    for (const SceneObject* o = this; o; o = o->parent_) out = "/" + o->name_ + out;
    return out;
}

// An empty path gives the object itself, and "a/" gives the same as "a". Among children that share
// a name only the first is followed, with no return to the others if the rest of the path fails.
SceneObject* SceneObject::Find(std::string_view relativePath) const {
    const SceneObject* at = this;
    while (!relativePath.empty() && at) {
        auto slash = relativePath.find('/');
        std::string_view part = relativePath.substr(0, slash);
        const SceneObject* next = nullptr;
        for (auto& c : at->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        at = next;
        relativePath = slash == std::string_view::npos ? std::string_view{} : relativePath.substr(slash + 1);
    }
    return const_cast<SceneObject*>(at);
}

SceneObject* SceneObject::FindDeep(std::string_view name) const {
    for (auto& c : children_) {
        // A child's whole subtree is searched before its next sibling, so a deep match under the
        // first child wins over a direct second child.
        if (c->name_ == name) return c.get();
        if (auto* found = c->FindDeep(name)) return found;
    }
    return nullptr;
}

void SceneObject::ForEachDescendant(const std::function<void(SceneObject&)>& visit, bool includeSelf) {
    if (includeSelf) visit(*this);
    // The size is read again on each turn, so children that visit appends are visited too.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachDescendant(visit, true);
}

// ---- activity

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : (scene() && scene()->isLive());
    PropagateActive(parentActive);
}

void SceneObject::PropagateActive(bool parentActive) {
    // An object with a destroy request counts as inactive, so SetActive(true) cannot wake it
    // again.
    const bool now = parentActive && activeSelf_ && !destroyRequested();
    if (now == activeInHierarchy_) return;
    // Stored before the callbacks run, so they read the new state and may change it again.
    activeInHierarchy_ = now;
    if (now)
        Activate();
    else
        Deactivate();
}

void SceneObject::Activate() {
    // Awake and OnEnable run per component, parent before children.
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
        Component& c = *components_[i];
        c.RunAwake();
        // Awake may have switched this object off, so the flag is tested again before OnEnable.
        if (c.enabled_ && activeInHierarchy_) c.RunEnable();
    }
    // If a component's callback switched the object off, the children are left asleep.
    for (std::size_t i = 0; i < children_.size() && activeInHierarchy_; ++i)
        children_[i]->PropagateActive(true);
}

void SceneObject::Deactivate() {
    // By index: an OnDisable may add a component or a child.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->RunDisable();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->PropagateActive(false);
}

void SceneObject::AttachComponent(std::unique_ptr<Component> c, Cloner cloner) {
    c->owner_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    // cloners_ runs parallel to components_: the same index belongs to the same component, with
    // null for a type that cannot be copied. Both entries are in place before Awake, which may add
    // further components.
    cloners_.push_back(cloner);
    if (activeInHierarchy_) {
        ref.RunAwake();
        if (ref.enabled_ && activeInHierarchy_) ref.RunEnable();
    }
}

void SceneObject::DestroyComponents() {
    // By index: an OnDestroy may add a component or a child.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->DestroyComponents();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        c.RunDisable();
        if (c.awoken_) c.OnDestroy();
    }
}

// ---- transform

Vec2 SceneObject::parentRectSize() const { return parent_ ? parent_->rectSize() : Vec2{0, 0}; }

Vec2 SceneObject::rectSize() const {
    const Vec2 ps = parentRectSize();
    // The anchors claim a share of the parent's size and sizeDelta is added to it. Anchors 0 and 1
    // in a parent 800 wide with a sizeDelta of -20 give 780; equal anchors give sizeDelta alone. A
    // root's parent size is zero, so its size is its sizeDelta.
    return (rect_.anchorMax - rect_.anchorMin).Scale(ps) + rect_.sizeDelta;
}

Rect SceneObject::localRect() const {
    const Vec2 size = rectSize();
    return {-rect_.pivot.x * size.x, -rect_.pivot.y * size.y, size.x, size.y};
}

// Where the anchors put the pivot, relative to the parent's pivot.
Vec2 SceneObject::parentPivotOffset() const {
    if (!parent_) return {0, 0};
    const Vec2 ps = parentRectSize();
    const Vec2 parentMin{-parent_->rect_.pivot.x * ps.x, -parent_->rect_.pivot.y * ps.y};
    // The pivot picks a point between the two anchors. In a parent 200 wide with its pivot at 0.5,
    // parentMin is -100; both anchors at 1 add 200, so the offset is 100, the parent's right edge.
    const Vec2 ref{rect_.anchorMin.x + (rect_.anchorMax.x - rect_.anchorMin.x) * rect_.pivot.x,
                   rect_.anchorMin.y + (rect_.anchorMax.y - rect_.anchorMin.y) * rect_.pivot.y};
    return parentMin + ref.Scale(ps);
}

Vec2 SceneObject::localPosition() const { return parentPivotOffset() + rect_.anchoredPosition; }
// Only the offset from the anchors is stored, so if the parent is resized later the object follows
// its anchors and its local position may change.
void SceneObject::SetLocalPosition(Vec2 p) { rect_.anchoredPosition = p - parentPivotOffset(); }

Affine SceneObject::localToParent() const {
    if (rotationY_ == 0) return Affine::Trs(localPosition(), rotation_, scale_);
    // The turn shows as a horizontal squeeze: 60 degrees halves the width, 90 brings it to about
    // zero, and beyond that the negative factor mirrors the object.
    const float turn = std::cos(rotationY_ * 3.14159265358979f / 180.0f);
    return Affine::Trs(localPosition(), rotation_, {scale_.x * turn, scale_.y});
}

Affine SceneObject::localToWorld() const {
    Affine m = localToParent();
    // Each ancestor is multiplied on the left, so the object's own transform applies first and the
    // root's last.
    for (const SceneObject* o = parent_; o; o = o->parent_) m = o->localToParent() * m;
    return m;
}

Vec2 SceneObject::worldPosition() const { return localToWorld().Apply({0, 0}); }

void SceneObject::SetWorldPosition(Vec2 p) {
    const Affine parentWorld = parent_ ? parent_->localToWorld() : Affine{};
    // Undoes the parent's world transform to get a local position; for a root the default Affine
    // takes its place.
    SetLocalPosition(parentWorld.Inverse().Apply(p));
}

Vec2 SceneObject::lossyScale() const {
    // A plain product of the scales up to the root; rotation and the squeeze from rotationY_ play
    // no part.
    Vec2 s = scale_;
    for (const SceneObject* o = parent_; o; o = o->parent_) s = s.Scale(o->scale_);
    return s;
}

void SceneObject::SetCentered(Vec2 position, Vec2 size) {
    rect_.anchorMin = rect_.anchorMax = rect_.pivot = {0.5f, 0.5f};
    rect_.sizeDelta = size;
    rect_.anchoredPosition = position;
}

void SceneObject::SetStretch(float left, float right, float bottom, float top) {
    rect_.anchorMin = {0, 0};
    rect_.anchorMax = {1, 1};
    rect_.pivot = {0.5f, 0.5f};
    // Insets of 10 left and 30 right in a parent 200 wide give a sizeDelta of -40, so a width of
    // 160. The shift of (10 - 30) / 2 = -10 then places it from 10 to 170.
    rect_.sizeDelta = {-(left + right), -(bottom + top)};
    rect_.anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
}

}  // namespace eng
