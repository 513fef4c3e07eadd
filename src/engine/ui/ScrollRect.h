#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

// Shows a larger content object through a viewport (by default its own
// object; give the viewport a RectMask to clip). Dragging moves the content
// along the allowed axes, never past its edges; on release it coasts and
// slows down. normalizedPosition is 0..1 per axis: x 0 = left edge shown,
// y 1 = top edge shown. A content smaller than the viewport stays put.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    SceneObject* content() const { return content_.get(); }
    void SetContent(SceneObject* content) { content_ = content; }
    SceneObject& viewport() const;
    void SetViewport(SceneObject* viewport) { viewport_ = viewport; }

    bool horizontal() const { return horizontal_; }
    bool vertical() const { return vertical_; }
    void SetAxes(bool horizontal, bool vertical);
    bool inertia() const { return inertia_; }
    void SetInertia(bool inertia) { inertia_ = inertia; }
    // Share of the speed kept after one second of coasting.
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }

    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }

    void OnInitializePotentialDrag(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    Rect ViewBounds() const;
    Rect ContentBounds() const;  // in viewport space, grown to the viewport where smaller
    Vec2 ClampOffset() const;    // the move (viewport space) that brings the content back in
    Vec2 ViewportToContentParent(Vec2 delta) const;
    Vec2 PointerInViewport(Vec2 canvasPoint) const;
    void MoveContent(Vec2 viewportDelta);
    Vec2 OnAxes(Vec2 v) const { return {horizontal_ ? v.x : 0, vertical_ ? v.y : 0}; }

    Ref<SceneObject> content_;
    Ref<SceneObject> viewport_;
    bool horizontal_ = false;
    bool vertical_ = true;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 dragStartPointer_;
    Vec2 dragStartContent_;
    Vec2 previousContent_;
};

}  // namespace eng
