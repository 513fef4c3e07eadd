#include "engine/render/Fonts.h"

namespace eng {

Font& Fonts::Get(FontStyle style) {
    static Font regular;
    static Font bold;
    return style == FontStyle::Bold ? bold : regular;
}

void Fonts::Configure(const std::string& regularPath, const std::string& boldPath) {
    Regular().Load(regularPath);
    Bold().Load(boldPath);
}

}  // namespace eng
