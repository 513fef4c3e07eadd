#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/services/Settings.h"
#include "platform/sqlite/DataFolderLock.h"

// The settings store in a data folder (its settings.db), or one in memory,
// kept for this run only, when there is no folder.
std::shared_ptr<eng::ISettingsStore> OpenSettingsStore(const std::optional<std::filesystem::path>& dataDir);

// Makes this copy of the game the only one on the data folder for as long as
// the lock lives (null without a folder), or gives the one line that says
// another copy is using it.
std::variant<std::unique_ptr<plat::DataFolderLock>, std::string> LockDataFolder(
    const std::optional<std::filesystem::path>& dataDir);
