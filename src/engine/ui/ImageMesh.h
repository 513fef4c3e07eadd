#pragma once
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiMeshWriter.h"

namespace eng {

enum class FillOrigin;

// The picture of one sprite over a local rect: where each corner of the rect
// samples the texture. Without a sprite the whole (plain colour) texture.
struct SpriteArea {
    TextureId texture = kNoTexture;
    Rect rect;
    Vec2 uvBottomLeft{0, 1};
    Vec2 uvTopRight{1, 0};

    static SpriteArea Of(const Sprite* sprite, const Rect& rect);
    Vec2 UvAt(Vec2 localPoint) const;
    SpriteArea Sub(const Rect& part) const;  // part of the rect, with its own uv
};

// The shapes an Image draws.
namespace image_mesh {
Rect FitAspect(const Rect& rect, float aspect);
void Simple(UiMeshWriter& out, const SpriteArea& area, Color color);
void Sliced(UiMeshWriter& out, const Sprite& sprite, const Rect& rect, Color color);
void FillLinear(UiMeshWriter& out, const SpriteArea& area, bool horizontal, FillOrigin origin, float amount,
                Color color);
void FillRadial(UiMeshWriter& out, const SpriteArea& area, FillOrigin origin, bool clockwise, float amount,
                Color color);
}  // namespace image_mesh

}  // namespace eng
