/*
 * Both fonts live in one FontPair held by the current RuntimeContext, so Load fills the very
 * objects that Get hands out by reference.
 */
#include "engine/render/Fonts.h"

#include "engine/core/RuntimeContext.h"

namespace eng {

namespace {
struct FontPair {
    Font regular;
    Font bold;
};
}  // namespace

Font& Fonts::Get(FontStyle style) {
    FontPair& fonts = RuntimeContext::Current().Get<FontPair>();
    return style == FontStyle::Bold ? fonts.bold : fonts.regular;
}

void Fonts::Load() {
    for (FontStyle style : {FontStyle::Regular, FontStyle::Bold}) Get(style).Load(Assets::Source().ReadFont(style));
}

}  // namespace eng
