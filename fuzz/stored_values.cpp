// Any values under the game's keys, as another program or a damaged file may
// leave them, and the game started on them: its loaders (progress, switches,
// calendar and bonuses, statistics, the round in play, pending purchases)
// never crash, what they load is within its range, and each key read as
// something else than it holds is named in at most one line.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "FuzzGame.h"
#include "engine/services/Log.h"
#include "platform/headless/ScriptLine.h"

namespace {

// After the start: the lobby, a resumed round if one loads, the bonuses and the statistics panel.
constexpr const char* kPlay[] = {"start",   "wait 3", "tap btnDailyBonus", "wait 1", "tap btnSettings",
                                 "wait 1",  "tap btnStats", "wait 1",      "state"};

// A text with "\\n" standing for a line break.
std::string Unescaped(std::string text) {
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
    return text;
}

// One value a line: "KEY int N" or "KEY text REST OF THE LINE" (an int wraps to 32 bits).
std::set<std::string> Plant(const std::string& input, eng::ISettingsStore& store) {
    std::set<std::string> planted;
    std::istringstream lines(input);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t kindAt = line.find(' ');
        const std::size_t valueAt = kindAt == std::string::npos ? kindAt : line.find(' ', kindAt + 1);
        if (valueAt == std::string::npos) continue;
        const std::string key = line.substr(0, kindAt), kind = line.substr(kindAt + 1, valueAt - kindAt - 1);
        const std::string value = line.substr(valueAt + 1);
        if (kind == "int") {
            store.SetInt(key, static_cast<std::int32_t>(std::strtoll(value.c_str(), nullptr, 10)));
        } else if (kind == "text") {
            store.SetString(key, Unescaped(value));
        } else {
            continue;
        }
        planted.insert(key);
    }
    return planted;
}

std::map<std::string, std::int64_t> StateOf(const eng::ScriptOutcome& state) {
    std::map<std::string, std::int64_t> numbers;
    for (const auto& line : state.output) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        try {
            numbers[line.substr(0, equals)] = std::stoll(line.substr(equals + 1));
        } catch (...) {
        }
    }
    return numbers;
}

void CheckState(const std::map<std::string, std::int64_t>& state) {
    const auto within = [&state](const char* key, std::int64_t low, std::int64_t high) {
        const auto found = state.find(key);
        if (found == state.end() || found->second < low || found->second > high) std::abort();
    };
    within("coins", 0, INT64_MAX);
    within("level", 1, 120);
    within("exp", 0, 300);
    within("collectCount", 0, 4);
    within("isNoAd", 0, 1);
    within("isRated", 0, 1);
}

// Each planted key is named in at most one line of the form "Settings: KEY = ...".
void CheckLines(const std::set<std::string>& planted) {
    std::map<std::string, int> named;
    for (const auto& line : eng::Log::Drain()) {
        for (const auto& key : planted)
            if (line.text.rfind("Settings: " + key + " = ", 0) == 0) ++named[key];
    }
    for (const auto& [key, count] : named)
        if (count > 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto store = std::make_shared<eng::MemorySettingsStore>();
    const std::set<std::string> planted = Plant(std::string(reinterpret_cast<const char*>(data), size), *store);
    auto game = MakeFuzzGame(store);
    eng::ScriptOutcome last;
    int number = 0;
    for (const char* line : kPlay) last = game->driver().Execute(plat::ScriptLine::Parse(++number, line));
    CheckState(StateOf(last));
    CheckLines(planted);
    return 0;
}
