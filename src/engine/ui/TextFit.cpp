/*
 * Measures texts with best fit on to learn the size each would shrink to, and gives a whole group
 * the smallest of those sizes.
 */
#include "engine/ui/TextFit.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Text.h"

namespace eng {
namespace {
constexpr float kSmallest = 8;

// The size best fit would give this text alone.
float FittingSize(const Text& text, float largest) {
    const TextStyle style{.size = largest,
                          .wrap = text.wrap(),
                          .lineSpacing = text.lineSpacing(),
                          .bestFit = true,
                          .minSize = kSmallest};
    return MeasureText(text.font(), text.text(), style, text.gameObject().rectSize()).fontSize;
}
}  // namespace

bool FitsAt(const Text& text, float size) { return FittingSize(text, size) >= size; }

float FitTogether(std::span<Text* const> texts, float largest) {
    float size = largest;
    // If the texts would fit at 40, 31 and 36, all get 31. Empty texts have no say in the size but
    // still receive it below.
    for (const Text* text : texts)
        if (text && !text->text().empty()) size = std::min(size, FittingSize(*text, largest));
    for (Text* text : texts) {
        if (!text) continue;
        // Left on, best fit could shrink one text below the shared size.
        text->SetBestFit(false);
        text->SetFontSize(size);
    }
    return size;
}

}  // namespace eng
