#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/services/Settings.h"
#include "platform/sqlite/DataFolderLock.h"

// Makes this copy of the game the only one on the data folder (null without a
// folder), or gives the one line that says another copy is using it.
std::variant<std::unique_ptr<plat::DataFolderLock>, std::string> LockDataFolder(
    const std::optional<std::filesystem::path>& dataDir);

// The settings store in a data folder (its settings.db), holding the folder's
// lock for as long as it lives; one in memory, kept for this run only, when
// there is no folder.
std::shared_ptr<eng::ISettingsStore> OpenSettingsStore(const std::optional<std::filesystem::path>& dataDir,
                                                       std::unique_ptr<plat::DataFolderLock> lock);
