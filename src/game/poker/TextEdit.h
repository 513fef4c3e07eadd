#pragma once
#include <string>
#include <string_view>

namespace poker::text {

// Every `from` replaced by `to`, scanning on after each replacement (what was put in is not searched again).
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
std::string TrimStart(std::string text);

}  // namespace poker::text
