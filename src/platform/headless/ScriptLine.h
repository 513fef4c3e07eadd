#pragma once
#include <string>
#include <string_view>

namespace plat {

// One line of a script: its command word and the rest, comment cut off.
// A `#` at the start of the line or after a space begins a comment, unless
// it stands inside a "quoted" value.
struct ScriptLine {
    int number = 0;
    std::string command;    // empty for a blank or comment-only line
    std::string arguments;  // what follows the command, trimmed

    static ScriptLine Parse(int number, std::string_view text);
    bool blank() const { return command.empty(); }
};

}  // namespace plat
