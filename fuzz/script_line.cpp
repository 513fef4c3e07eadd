// One line of a script as the driver reads it: the command word, its words,
// the numbers in them and any quoted value.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/services/ScriptCommands.h"
#include "platform/headless/ScriptLine.h"
#include "platform/headless/ScriptText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const plat::ScriptLine line = plat::ScriptLine::Parse(1, text);
    if (line.blank()) return 0;
    const eng::ScriptArgs args(line.arguments);
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (const auto number = args.Integer(i, -1000, 1000); number && (*number < -1000 || *number > 1000)) std::abort();
        args.Number(i);
        args.From(i);
        if (const auto value = plat::script_text::DecodeValue(args[i])) {
            // What the driver prints back must read in again as the same value.
            if (plat::script_text::DecodeValue(plat::script_text::JsonQuote(*value)) != value) std::abort();
        }
    }
    return 0;
}
