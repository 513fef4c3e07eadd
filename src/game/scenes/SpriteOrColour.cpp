/*
 * Looks the sprite up once, at build time; white leaves its colours untinted, and later baking
 * does not replace a fallback.
 */
#include "game/scenes/SpriteOrColour.h"

#include "engine/render/Sprite.h"

eng::ui::ImageOptions SpriteOrColour(const char* sprite, eng::Color fallback, bool raycastTarget) {
    if (eng::SpriteLibrary::Get().Find(sprite))
        return {.sprite = sprite, .color = eng::Color::White(), .raycastTarget = raycastTarget};
    return {.color = fallback, .raycastTarget = raycastTarget};
}
