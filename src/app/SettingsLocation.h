#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/services/Settings.h"

// The settings store in a data folder (its settings.db), or one in memory,
// kept for this run only, when there is no folder.
std::shared_ptr<eng::ISettingsStore> OpenSettingsStore(const std::optional<std::filesystem::path>& dataDir);
