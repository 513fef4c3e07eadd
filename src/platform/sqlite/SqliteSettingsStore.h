#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/services/Settings.h"
#include "platform/sqlite/SettingsFile.h"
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
// - When no file can be used (the folder cannot be written, the file may not
//   be read or written, it is locked, the damaged file cannot be moved), an
//   error is logged and an in-memory store is returned: the game runs, and
//   nothing set in this run is kept. A file that is fine but unusable right
//   now is left untouched.
class SqliteSettingsStore final : public eng::ISettingsStore {
public:
    static std::unique_ptr<eng::ISettingsStore> Open(const std::filesystem::path& file);
    ~SqliteSettingsStore() override;

    eng::SettingValue Get(const std::string& key) const override;
    void SetInt(const std::string& key, std::int32_t value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    void Begin() override;
    std::optional<std::string> Commit() override;
    void Rollback() override;

    bool SavesFail() const override { return failure_.has_value(); }
    void RetrySaving() override;

private:
    explicit SqliteSettingsStore(SettingsFile file);

    void Change(const std::string& key, eng::SettingValue value);
    // Writes the unsaved changes in one transaction; why not, when it cannot.
    std::optional<std::string> Save();
    std::optional<std::string> WriteChanges();
    // Runs SQL that needs no statement of its own; the error message on failure.
    std::optional<std::string> Execute(const char* sql);
    // A save outside a transaction: its failure is logged once until saving works again.
    void SaveAndReport();

    SettingsFile file_;
    UnsavedChanges unsaved_;
    std::optional<UnsavedChanges> beforeTransaction_;  // while one is open
    std::optional<std::string> failure_;                // why the last save failed
    std::chrono::steady_clock::time_point lastAttempt_{};
};

}  // namespace plat
