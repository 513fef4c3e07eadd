#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/services/Settings.h"
#include "platform/sqlite/SettingsFile.h"

namespace plat {

// The file the game keeps its settings in, inside its data folder.
inline constexpr std::string_view kSettingsFileName = "settings.db";

// The settings store on an SQLite file. Every set and delete is committed and
// synced before it returns (or, inside a transaction, when the transaction
// commits), so killing the process at any moment loses nothing that was set.
//
// Open never fails the game:
// - A missing file (and its folder) is created.
// - A damaged file (garbage, another program's database, a broken page, a file
//   that cannot be read) is renamed to "<name>.corrupt-<UTC time>", e.g.
//   settings.db.corrupt-20261222T211500Z, with an error logged that names both
//   paths; the store then starts empty at the original path.
// - When no file can be used (the folder cannot be written, the file is
//   read-only or locked, the damaged file cannot be moved), an error is logged
//   and an in-memory store is returned: the game runs, and nothing set in this
//   run is kept. A file that is fine but unusable right now is left untouched.
class SqliteSettingsStore final : public eng::ISettingsStore {
public:
    static std::unique_ptr<eng::ISettingsStore> Open(const std::filesystem::path& file);

    eng::SettingValue Get(const std::string& key) const override;
    void SetInt(const std::string& key, std::int32_t value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    void Begin() override;
    std::optional<std::string> Commit() override;
    void Rollback() override;

private:
    explicit SqliteSettingsStore(SettingsFile file);

    template <class Value>
    void Write(const std::string& key, const Value& value);
    // Runs a statement that changes the file. Alone, a failure is logged; inside
    // a transaction it dooms the transaction and nothing more is run in it.
    void Change(sqlite::StatementRun& run, const char* action, const std::string& key);
    // Runs SQL that needs no statement of its own; the error message on failure.
    std::optional<std::string> Execute(const char* sql);

    SettingsFile file_;
    bool inTransaction_ = false;
    std::optional<std::string> transactionFailure_;
};

}  // namespace plat
