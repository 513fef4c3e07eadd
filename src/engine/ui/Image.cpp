/*
 * Holds the choice of how an image is drawn. Populate sends a bordered sprite without a fill to
 * nine-slicing; otherwise it settles the rect, derives the matching texture area and passes it to
 * the mesh function for the fill method.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/services/Log.h"
#include "engine/ui/ImageMesh.h"

namespace eng {

bool Image::SetSprite(const std::string& name) {
    SpritePtr found = SpriteLibrary::Get().Find(name);
    if (!found) {
        Log::Error("Image: no sprite named \"" + name + "\"");
        return false;
    }
    sprite_ = std::move(found);
    return true;
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::Populate(UiMeshWriter& out, const Rect& rect) {
    const Color color = drawColor();
    // Tested before the aspect is fitted, so a sliced sprite covers the whole rect. With a fill
    // method set, its borders are ignored.
    if (fillMethod_ == FillMethod::None && sprite_ && sprite_->sliced())
        return image_mesh::Sliced(out, *sprite_, rect, color);
    Rect shown = rect;
    // A 200 by 100 region has aspect 2, so in a 100 by 100 rect it shows as 100 by 50.
    if (preserveAspect_ && sprite_ && sprite_->region.height > 0)
        shown = image_mesh::FitAspect(rect, sprite_->region.width / sprite_->region.height);
    const SpriteArea area = SpriteArea::Of(sprite_.get(), shown);
    switch (fillMethod_) {
        case FillMethod::None: return image_mesh::Simple(out, area, color);
        case FillMethod::Horizontal:
            return image_mesh::FillLinear(out, area, true, fillOrigin_, fillAmount_, color);
        case FillMethod::Vertical:
            return image_mesh::FillLinear(out, area, false, fillOrigin_, fillAmount_, color);
        case FillMethod::Radial360:
            return image_mesh::FillRadial(out, area, fillOrigin_, fillClockwise_, fillAmount_, color);
    }
}

}  // namespace eng
