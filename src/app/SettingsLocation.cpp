/*
 * Locks the data folder, then opens the settings store that takes over the lock; without a folder
 * there is nothing to lock and settings stay in memory.
 */
#include "app/SettingsLocation.h"

#include "platform/sqlite/SqliteSettingsStore.h"

std::variant<std::unique_ptr<plat::DataFolderLock>, std::string> LockDataFolder(
    const std::optional<std::filesystem::path>& dataDir) {
    // A null lock is still the success alternative; only the string means refusal.
    if (!dataDir) return std::unique_ptr<plat::DataFolderLock>();
    return plat::DataFolderLock::Take(*dataDir);
}

std::shared_ptr<eng::ISettingsStore> OpenSettingsStore(const std::optional<std::filesystem::path>& dataDir,
                                                       std::unique_ptr<plat::DataFolderLock> lock) {
    if (!dataDir) return std::make_shared<eng::MemorySettingsStore>();
    return plat::SqliteSettingsStore::Open(*dataDir / plat::kSettingsFileName, std::move(lock));
}
