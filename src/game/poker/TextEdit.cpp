/*
 * Replaces substrings and trims leading white space, working on by-value copies that are handed
 * back.
 */
#include "game/poker/TextEdit.h"

#include <cctype>

namespace poker::text {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` matches at every position, so the loop below would never end.
    if (from.empty()) return text;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string TrimStart(std::string text) {
    std::size_t first = 0;
    while (first < text.size() && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
    return text.erase(0, first);
}

}  // namespace poker::text
