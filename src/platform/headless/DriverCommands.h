#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/services/ScriptCommands.h"
#include "platform/headless/ScriptSession.h"

namespace plat {

using CommandTable = std::vector<eng::ScriptCommand>;

// The driver's own commands, by group; each adds its commands to the table.
namespace driver_commands {
void AddRunCommands(CommandTable& table, ScriptSession& session);       // seed clock locale start output wait frames quit stats
void AddSettingsCommands(CommandTable& table);                          // set unset clear-settings settings
void AddInputCommands(CommandTable& table, ScriptSession& session);     // tap press slide release key
void AddReadoutCommands(CommandTable& table, ScriptSession& session);   // print state log screenshot
void AddExpectCommands(CommandTable& table, ScriptSession& session);    // expect expect-state expect-log expect-settings

// A stored setting as the script shows it; nullopt when the key is absent.
std::optional<std::string> StoredValue(const std::string& key);
}  // namespace driver_commands

}  // namespace plat
