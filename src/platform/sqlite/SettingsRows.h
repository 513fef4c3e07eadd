#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/services/Settings.h"
#include "platform/sqlite/SqliteHandles.h"

struct sqlite3;

namespace plat {

using SettingsRows = std::map<std::string, eng::SettingValue>;

// The row's value, when it is of a kind this store keeps. Another program may
// have written any kind (its table checks are not enforced on every writer).
eng::SettingValue ValueOf(const sqlite::StatementRun& row);

// Every key of an open settings file; none when they cannot be read.
std::optional<SettingsRows> ReadRows(sqlite3* db);

// What a settings file of this game holds, read without writing anything into
// its folder (no journal, no lock): for a run that cannot open it for writing.
// Committed changes still waiting in its journal are not seen. Empty when the
// file is missing, unreadable or not one of ours.
SettingsRows ReadWithoutWriting(const std::filesystem::path& file);

}  // namespace plat
