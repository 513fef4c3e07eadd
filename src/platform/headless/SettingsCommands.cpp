/*
 * Gives scripts direct access to the settings store: writing, removing, clearing and printing
 * values. The handlers keep no state and fetch the store anew on each call. Printing goes through
 * StoredValue, which turns whatever kind of value is stored into text.
 */
#include <limits>

#include "engine/services/SettingsAccess.h"
#include "platform/headless/DriverCommands.h"

namespace plat::driver_commands {
namespace {
using eng::ScriptArgs;
using eng::ScriptOutcome;

ScriptOutcome Set(const ScriptArgs& a) {
    const std::string& key = a[0];
    if (a[1] == "int") {
        auto value = a.Integer(2, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
        // Extra words are refused before anything is stored: "set coins int 5 6" has four
        // arguments, not three, and leaves the setting as it was.
        if (!value || a.size() != 3) return ScriptOutcome::Error("set KEY int needs one 32-bit whole number");
        eng::Settings::Store().SetInt(key, static_cast<std::int32_t>(*value));
        return ScriptOutcome::Ok();
    }
    if (a[1] == "text") {
        eng::Settings::Store().SetString(key, a.From(2));
        return ScriptOutcome::Ok();
    }
    return ScriptOutcome::Error("set KEY needs \"int N\" or \"text TEXT\", not \"" + a[1] + "\"");
}

ScriptOutcome Unset(const ScriptArgs& a) {
    eng::Settings::Store().DeleteKey(a[0]);
    return ScriptOutcome::Ok();
}

ScriptOutcome ClearSettings(const ScriptArgs&) {
    eng::Settings::Store().DeleteAll();
    return ScriptOutcome::Ok();
}

ScriptOutcome Show(const ScriptArgs& a) {
    const std::string& key = a[0];
    auto value = StoredValue(key);
    return ScriptOutcome::Ok({value ? key + "=" + *value : key + " absent"});
}
}  // namespace

// The kind of value is lost in the text: the number 5 and the text "5" both come back as "5".
// Nullopt means that none of the three kinds is held, which Show prints as absent.
std::optional<std::string> StoredValue(const std::string& key) {
    const eng::SettingValue value = eng::Settings::Store().Get(key);
    if (const auto* number = std::get_if<std::int32_t>(&value)) return std::to_string(*number);
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* unreadable = std::get_if<eng::UnreadableSetting>(&value)) return unreadable->shown;
    return std::nullopt;
}

void AddSettingsCommands(CommandTable& table) {
    // There is no upper limit because TEXT may run to several words, so the int form has to check
    // its own count.
    table.push_back({"set", "set KEY int N | set KEY text TEXT", 2, eng::ScriptCommand::kNoLimit, Set,
                     "store a setting as the game would"});
    table.push_back({"unset", "unset KEY", 1, 1, Unset, "remove one setting"});
    table.push_back({"clear-settings", "clear-settings", 0, 0, ClearSettings, "remove every setting"});
    table.push_back({"settings", "settings KEY", 1, 1, Show, "print KEY=VALUE, or KEY absent"});
}

}  // namespace plat::driver_commands
