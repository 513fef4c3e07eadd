#pragma once
#include "engine/core/Math.h"
#include "engine/ui/UiBuild.h"

// The look of a built picture: the named sprite when the art has been baked
// into the sprite library, else a plain rectangle of the fallback colour.
eng::ui::ImageOptions SpriteOrColour(const char* sprite, eng::Color fallback, bool raycastTarget = true);
