#pragma once
#include <span>

namespace eng {

class Text;

// Sets a group of texts in one type size: the largest, up to `largest`, at
// which each of them fits its own rect. Best fit is turned off for them, so
// the group reads as one even when one text is much longer than the rest.
// Returns the size chosen (`largest` when there is nothing to fit).
float FitTogether(std::span<Text* const> texts, float largest);

// Whether the text fits its own rect at `size`, without shrinking.
bool FitsAt(const Text& text, float size);

}  // namespace eng
