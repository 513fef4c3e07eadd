#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/TextureStore.h"

namespace eng {

// A named picture: a region of a texture, with optional nine-slice borders
// (in pixels of the picture) so panels and buttons stretch without blurring corners.
struct Sprite {
    std::string name;
    TextureId texture = kNoTexture;
    Rect region;          // in texture pixels
    Vec2 textureSize;     // of the whole texture, for uv computation
    float borderLeft = 0, borderRight = 0, borderBottom = 0, borderTop = 0;
    bool sliced() const { return borderLeft + borderRight + borderBottom + borderTop > 0; }
};
using SpritePtr = std::shared_ptr<const Sprite>;

// Every picture the game draws, by name.
class SpriteLibrary {
public:
    static SpriteLibrary& Get();
    SpritePtr Add(const std::string& name, Bitmap bitmap, float borderLeft = 0, float borderRight = 0,
                  float borderBottom = 0, float borderTop = 0);
    SpritePtr Find(const std::string& name) const;  // null when unknown
    void Clear();

private:
    std::map<std::string, SpritePtr> sprites_;
};

}  // namespace eng
