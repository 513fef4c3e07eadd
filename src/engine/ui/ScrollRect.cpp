/*
 * Moves a content object behind a viewport by changing its anchored position. Bounds and limits
 * are worked out in viewport space, and each move is converted to the space of the content's
 * parent before it is applied. A drag places the content from the state saved in OnBeginDrag,
 * while LateUpdate measures its speed; after the drag, LateUpdate uses that speed to coast.
 * LateUpdate also pulls the content back inside its limits when no drag is on.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiGeometry.h"

namespace eng {
namespace {
constexpr float kStopSpeed = 1;  // canvas units per second
}

SceneObject& ScrollRect::viewport() const { return viewport_ ? *viewport_ : gameObject(); }

void ScrollRect::SetAxes(bool horizontal, bool vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
}

Rect ScrollRect::ViewBounds() const { return viewport().localRect(); }

Rect ScrollRect::ContentBounds() const {
    const SceneObject& c = *content_;
    const Affine toViewport = viewport().localToWorld().Inverse() * c.localToWorld();
    Rect bounds = TransformedBounds(toViewport, c.localRect());
    const Rect view = ViewBounds();
    const Vec2 pivot = c.rect().pivot;
    // A smaller content is treated as if it filled the view, growing around its pivot. View width
    // 100, content width 60 and pivot.x 0.5 move the left edge 20 to the left, so a centred
    // content needs no correction.
    if (bounds.width < view.width) {
        bounds.x -= (view.width - bounds.width) * pivot.x;
        bounds.width = view.width;
    }
    if (bounds.height < view.height) {
        bounds.y -= (view.height - bounds.height) * pivot.y;
        bounds.height = view.height;
    }
    return bounds;
}

Vec2 ScrollRect::ClampOffset() const {
    const Rect view = ViewBounds();
    const Rect content = ContentBounds();
    // ContentBounds is never smaller than the view, so at most one side can show a gap. For a view
    // of 0 to 100, content at 20 to 220 gives -20, and content at -150 to 50 gives 50.
    auto axis = [](float viewMin, float viewMax, float contentMin, float contentMax) {
        if (contentMin > viewMin) return viewMin - contentMin;
        if (contentMax < viewMax) return viewMax - contentMax;
        return 0.0f;
    };
    return OnAxes({axis(view.x, view.xMax(), content.x, content.xMax()),
                   axis(view.y, view.yMax(), content.y, content.yMax())});
}

Vec2 ScrollRect::ViewportToContentParent(Vec2 delta) const {
    const Vec2 world = viewport().localToWorld().ApplyVector(delta);
    const SceneObject* parent = content_->parent();
    return parent ? parent->localToWorld().Inverse().ApplyVector(world) : world;
}

Vec2 ScrollRect::PointerInViewport(Vec2 canvasPoint) const {
    return viewport().localToWorld().Inverse().Apply(canvasPoint);
}

void ScrollRect::MoveContent(Vec2 viewportDelta) {
    content_->SetAnchoredPosition(content_->anchoredPosition() + ViewportToContentParent(viewportDelta));
}

Vec2 ScrollRect::normalizedPosition() const {
    if (!content_) return {};
    const Rect view = ViewBounds();
    const Rect content = ContentBounds();
    // Share of the hidden length that lies before the view: view 0 to 100 over content -50 to 250
    // leaves room 200 and gives 50 / 200 = 0.25. Without room the answer is 0 or 1, which avoids
    // dividing by zero.
    auto axis = [](float viewMin, float viewSize, float contentMin, float contentSize) {
        const float room = contentSize - viewSize;
        if (room <= 0) return viewMin > contentMin ? 1.0f : 0.0f;
        return (viewMin - contentMin) / room;
    };
    return {axis(view.x, view.width, content.x, content.width), axis(view.y, view.height, content.y, content.height)};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    if (!content_) return;
    const Rect view = ViewBounds();
    const Rect content = ContentBounds();
    // The inverse of normalizedPosition: 0.25 with room 200 puts the content's minimum 50 below
    // the view's. Values outside 0..1 are not clamped here.
    const Vec2 wantedMin{view.x - position.x * (content.width - view.width),
                         view.y - position.y * (content.height - view.height)};
    MoveContent(OnAxes(wantedMin - Vec2{content.x, content.y}));
    velocity_ = {};
}

void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    if (!content_) return;
    dragging_ = true;
    // From where the press went down, so the content stays under the finger.
    dragStartPointer_ = PointerInViewport(e.pressPosition);
    dragStartContent_ = content_->anchoredPosition();
    previousContent_ = dragStartContent_;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    if (!dragging_ || !content_) return;
    // Measured from the start of the drag rather than the last frame, so movement cut off by the
    // clamp does not build up as an error.
    const Vec2 moved = OnAxes(PointerInViewport(e.position) - dragStartPointer_);
    content_->SetAnchoredPosition(dragStartContent_ + ViewportToContentParent(moved));
    MoveContent(ClampOffset());
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    if (!content_) return;
    const float dt = Time::unscaledDeltaTime();
    // A zero time step would divide by zero in the speed below.
    if (dt <= 0) return;
    if (dragging_) {
        const Vec2 now = content_->anchoredPosition();
        // Smooths the speed over frames: a step of 0.02 s blends in 20% of the newest value, and
        // steps of 0.1 s or more take it whole.
        velocity_ = Vec2::Lerp(velocity_, (now - previousContent_) / dt, std::fmin(1.0f, dt * 10));
        previousContent_ = now;
        return;
    }
    if (inertia_ && (velocity_.x != 0 || velocity_.y != 0)) {
        // The power makes the slowdown independent of frame rate: two steps of 0.5 s multiply to
        // the same factor as one of 1 s.
        velocity_ = velocity_ * std::pow(decelerationRate_, dt);
        if (std::hypot(velocity_.x, velocity_.y) < kStopSpeed) velocity_ = {};
        content_->SetAnchoredPosition(content_->anchoredPosition() + velocity_ * dt);
    }
    const Vec2 offset = ClampOffset();
    // A correction means an edge was reached, so coasting ends on that axis while the other goes
    // on.
    if (offset.x != 0) velocity_.x = 0;
    if (offset.y != 0) velocity_.y = 0;
    MoveContent(offset);
}

}  // namespace eng
