#include "engine/ui/ContentSizeFitter.h"

#include <cmath>

#include "engine/core/SceneObject.h"

namespace eng {

void ContentSizeFitter::SetFit(Fit horizontal, Fit vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
    SetDirty();
}

const ILayoutElement* ContentSizeFitter::Content() const {
    for (auto& c : gameObject().components())
        if (auto* element = dynamic_cast<const ILayoutElement*>(c.get()); element && c->enabled()) return element;
    return nullptr;
}

Vec2 ContentSizeFitter::WantedSize() const {
    Vec2 size = gameObject().rectSize();
    const ILayoutElement* content = Content();
    if (!content) return size;
    const Vec2 preferred = content->PreferredSize();
    if (horizontal_ == Fit::PreferredSize) size.x = preferred.x;
    if (vertical_ == Fit::PreferredSize) size.y = preferred.y;
    return size;
}

// Sizes through sizeDelta, so stretched anchors keep stretching and the rest is added on.
void ContentSizeFitter::Apply() {
    SceneObject& o = gameObject();
    o.SetSizeDelta(o.sizeDelta() + (WantedSize() - o.rectSize()));
}

bool ContentSizeFitter::Changed() const {
    // A hair of tolerance: float sums must not make it rebuild every frame.
    const Vec2 d = WantedSize() - gameObject().rectSize();
    return std::fabs(d.x) > 0.01f || std::fabs(d.y) > 0.01f;
}

}  // namespace eng
