#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/services/Settings.h"
#include "platform/sqlite/DataFolderLock.h"
#include "platform/sqlite/SettingsFile.h"
#include "platform/sqlite/SettingsRows.h"
#include "platform/sqlite/UnsavedChanges.h"

namespace plat {

// The file the game keeps its settings in, inside its data folder.
inline constexpr std::string_view kSettingsFileName = "settings.db";

// The settings store on an SQLite file. Every set and delete is committed and
// synced before it returns (or, inside a transaction, when the transaction
// commits), so killing the process at any moment loses nothing that was set.
//
// When the file refuses a save (a full disk, a lock another program holds for
// longer than a few milliseconds), the changes stay in memory, reads see them,
// and RetrySaving offers them again on a later frame, all in one transaction:
// the file holds the state before them or after them, never part of them.
//
// Open never fails the game:
// - A missing file (and its folder) is created.
// - A damaged file (garbage, another program's database, a broken page) is
//   renamed to "<name>.corrupt-<UTC time>", e.g.
//   settings.db.corrupt-20261222T211500Z, with an error logged that names both
//   paths; the store then starts empty at the original path.
// - When the file cannot be used now (a full disk, a lock held elsewhere, its
//   permissions, a folder in its place, a damaged file that cannot be moved),
//   one error is logged and the run starts from what the file holds, read
//   without writing. RetrySaving then tries to open it again on later frames;
//   once it opens, everything set meanwhile is written in one transaction.
//   Should the file by then hold anything else than the run started from, it
//   is left as it is and this run's settings stay in memory.
class SqliteSettingsStore final : public eng::ISettingsStore {
public:
    // `lock` keeps other copies off the folder while the store lives; one that
    // waits for room is taken again before the file is opened.
    static std::unique_ptr<eng::ISettingsStore> Open(const std::filesystem::path& file,
                                                     std::unique_ptr<DataFolderLock> lock = nullptr);
    ~SqliteSettingsStore() override;

    eng::SettingValue Get(const std::string& key) const override;
    void SetInt(const std::string& key, std::int32_t value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    void Begin() override;
    std::optional<std::string> Commit() override;
    void Rollback() override;

    bool SavesFail() const override { return !file_ || failure_.has_value(); }
    void RetrySaving() override;

private:
    SqliteSettingsStore(std::filesystem::path path, std::unique_ptr<DataFolderLock> lock);

    void Adopt(SettingsFile file);
    // Another attempt at the file that could not be opened; false while it still cannot.
    bool Reopen(int busyTimeoutMs);
    bool DueForAttempt() const;
    void GiveUp(const std::string& why);

    void Change(const std::string& key, eng::SettingValue value);
    // Writes the unsaved changes in one transaction; why not, when it cannot.
    std::optional<std::string> Save();
    std::optional<std::string> WriteChanges();
    // Runs SQL that needs no statement of its own; the error message on failure.
    std::optional<std::string> Execute(const char* sql);
    // A save outside a transaction: its failure is logged once until saving works again.
    void SaveAndReport();

    std::filesystem::path path_;
    std::unique_ptr<DataFolderLock> lock_;  // outlives the file's connection
    std::optional<SettingsFile> file_;      // none until it can be opened
    SettingsRows startedFrom_;              // what the file held while it could not be opened
    bool givenUp_ = false;                  // the file is never written in this run
    UnsavedChanges unsaved_;
    std::optional<UnsavedChanges> beforeTransaction_;  // while one is open
    std::optional<std::string> failure_;                // why the last save failed
    std::chrono::steady_clock::time_point lastAttempt_{};
};

}  // namespace plat
