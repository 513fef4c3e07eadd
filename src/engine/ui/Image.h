#pragma once
#include <cstddef>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
// Where a fill starts: Left/Right for horizontal fills, Bottom/Top for
// vertical ones; a radial fill starts pointing that way from the centre.
enum class FillOrigin { Bottom, Right, Top, Left };

// A sprite (or, without one, a plain colour rectangle) drawn over the
// object's rect. A sprite with borders draws nine-sliced; a fill shows only
// fillAmount of the picture.
class Image : public Graphic {
public:
    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    void SetSprite(std::nullptr_t) { sprite_.reset(); }  // back to a plain colour rectangle
    // By name from the sprite library; an unknown name logs an error and keeps the current sprite.
    bool SetSprite(const std::string& name);

    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1

    // Keeps the sprite's aspect, centred inside the rect (not for sliced drawing).
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    void Populate(UiMeshWriter& out, const Rect& rect) override;

private:
    SpritePtr sprite_;
    FillMethod fillMethod_ = FillMethod::None;
    FillOrigin fillOrigin_ = FillOrigin::Left;
    bool fillClockwise_ = true;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
};

}  // namespace eng
