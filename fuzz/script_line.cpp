// Lines of a script as the driver reads and runs them, against one running
// game that lives for the whole fuzz run: each line parses into its command
// word, words, numbers and quoted values, and runs to an answer of one line.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "FuzzGame.h"
#include "engine/services/Log.h"
#include "engine/services/ScriptCommands.h"
#include "platform/headless/ScriptLine.h"
#include "platform/headless/ScriptText.h"

namespace {

// What the driver prints back must read in again as the same value.
void CheckParse(const plat::ScriptLine& line) {
    const eng::ScriptArgs args(line.arguments);
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (const auto number = args.Integer(i, -1000, 1000); number && (*number < -1000 || *number > 1000)) std::abort();
        args.Number(i);
        args.From(i);
        if (const auto value = plat::script_text::DecodeValue(args[i])) {
            if (plat::script_text::DecodeValue(plat::script_text::JsonQuote(*value)) != value) std::abort();
        }
    }
}

// Lines the fuzzer does not run: files written anywhere, a second start of the
// game (its run-long objects would pile up), or more than a few frames per line.
bool Runnable(const plat::ScriptLine& line) {
    if (line.command == "screenshot" || line.command == "start") return false;
    if (line.command != "wait" && line.command != "frames") return true;
    const eng::ScriptArgs args(line.arguments);
    const auto amount = args.size() == 1 ? args.Number(0) : std::nullopt;
    return !amount || *amount <= (line.command == "wait" ? 0.5 : 30);
}

bool OneLine(const std::string& text) { return text.find('\n') == std::string::npos; }

void CheckAnswer(const eng::ScriptOutcome& outcome) {
    const bool failed = outcome.kind == eng::ScriptOutcome::Kind::ScriptError ||
                        outcome.kind == eng::ScriptOutcome::Kind::ExpectationFailed;
    if (failed && (outcome.message.empty() || !OneLine(outcome.message))) std::abort();
    for (const auto& printed : outcome.output)
        if (!OneLine(printed)) std::abort();
}

HeadlessGame& RunningGame() {
    static const auto game = [] {
        auto made = MakeFuzzGame(std::make_shared<eng::MemorySettingsStore>());
        made->driver().Execute(plat::ScriptLine::Parse(1, "start"));
        return made;
    }();
    return *game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    HeadlessGame& game = RunningGame();
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    int number = 0;
    for (std::string text; std::getline(lines, text);) {
        const plat::ScriptLine line = plat::ScriptLine::Parse(++number, text);
        if (line.blank()) continue;
        CheckParse(line);
        if (Runnable(line)) CheckAnswer(game.driver().Execute(line));
    }
    // The game runs on after whatever the lines did.
    if (game.driver().Execute(plat::ScriptLine::Parse(1, "frames 1")).kind != eng::ScriptOutcome::Kind::Continue)
        std::abort();
    eng::Log::Drain();
    return 0;
}
