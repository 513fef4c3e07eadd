#pragma once
#include <string>
#include <string_view>

namespace eng {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Reads the code point that starts at `pos` and moves `pos` past it. A malformed
// sequence (stray continuation byte, truncation, overlong form, surrogate, beyond
// U+10FFFF) reads as U+FFFD and skips only its first byte, so one bad byte costs
// one character and never the rest of the text.
char32_t NextCodepoint(std::string_view text, std::size_t& pos);

std::u32string DecodeUtf8(std::string_view text);

}  // namespace eng
