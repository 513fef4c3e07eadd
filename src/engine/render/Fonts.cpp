/*
 * Keeps the regular and bold fonts together in the current RuntimeContext and loads each on its
 * own, so one failing does not stop the other.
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

void Fonts::Configure(const std::string& regularPath, const std::string& boldPath) {
    Regular().Load(regularPath);
    Bold().Load(boldPath);
}

}  // namespace eng
