/*
 * Splits a script line into its command word and its arguments. The comment is cut off first and
 * the rest trimmed, so `wait 2  # pause` gives the command "wait" and the arguments "2".
 */
#include "platform/headless/ScriptLine.h"

namespace plat {
namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view WithoutComment(std::string_view text) {
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Without this skip the inner quote of `"a \" # b"` would end the quoted part and the #
        // would cut the value short.
        if (quoted && c == '\\') {
            ++i;  // an escaped character, maybe a quote
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == '#' && !quoted && (i == 0 || IsSpace(text[i - 1]))) {
            // A # inside a word does not get here, so `a#b` stays whole.
            return text.substr(0, i);
        }
    }
    return text;
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}
}  // namespace

ScriptLine ScriptLine::Parse(int number, std::string_view text) {
    ScriptLine line;
    line.number = number;
    const std::string_view content = Trimmed(WithoutComment(text));
    std::size_t end = 0;
    while (end < content.size() && !IsSpace(content[end])) ++end;
    line.command = std::string(content.substr(0, end));
    line.arguments = std::string(Trimmed(content.substr(end)));
    return line;
}

}  // namespace plat
