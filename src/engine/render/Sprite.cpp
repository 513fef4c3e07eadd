/*
 * Keeps sprites by name and hands them out as shared pointers. Add stores the bitmap in the
 * texture store and makes the sprite cover all of it.
 */
#include "engine/render/Sprite.h"

#include "engine/core/RuntimeContext.h"

namespace eng {

SpriteLibrary& SpriteLibrary::Get() { return RuntimeContext::Current().Get<SpriteLibrary>(); }

SpritePtr SpriteLibrary::Add(const std::string& name, Bitmap bitmap, float borderLeft, float borderRight,
                             float borderBottom, float borderTop) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    // The sizes must be read before the bitmap is moved into the texture store below.
    sprite->region = {0, 0, static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    sprite->textureSize = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    sprite->borderLeft = borderLeft;
    sprite->borderRight = borderRight;
    sprite->borderBottom = borderBottom;
    sprite->borderTop = borderTop;
    sprite->texture = TextureStore::Get().Add(std::move(bitmap));
    // An existing name is replaced here, while holders of the old pointer keep the old sprite.
    sprites_[name] = sprite;
    return sprite;
}

SpritePtr SpriteLibrary::Find(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second;
}

void SpriteLibrary::Clear() { sprites_.clear(); }

}  // namespace eng
