#include "platform/sqlite/SqliteSettingsStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <utility>

#include "engine/services/Log.h"
#include "platform/sqlite/MoveAside.h"

namespace plat {
namespace fs = std::filesystem;

namespace {

std::variant<SettingsFile, OpenError> ReplaceDamaged(const fs::path& file, const OpenError& damage) {
    std::error_code error;
    const fs::path aside = MoveAside(file, std::chrono::system_clock::now(), error);
    if (error) {
        return OpenError{OpenError::Kind::Unavailable, damage.reason + "; moving it aside failed: " + error.message()};
    }
    eng::Log::Error("Settings file " + file.string() + " is damaged (" + damage.reason + "); moved it to " +
                    aside.string() + " and starting from defaults.");
    return OpenSettingsFile(file);
}

// The row's value, when it is of a kind this store keeps. Another program may
// have written any kind (its table checks are not enforced on every writer).
eng::SettingValue ValueOf(const sqlite::StatementRun& row) {
    switch (row.Type(0)) {
        case SQLITE_TEXT:
            return row.Text(0);
        case SQLITE_INTEGER: {
            const std::int64_t wide = row.Int64(0);
            if (wide >= INT32_MIN && wide <= INT32_MAX) return static_cast<std::int32_t>(wide);
            return eng::UnreadableSetting{std::to_string(wide)};
        }
        case SQLITE_BLOB:
            return eng::UnreadableSetting{"(" + std::to_string(row.Text(0).size()) + " bytes of binary data)"};
        case SQLITE_NULL:
            return eng::UnreadableSetting{"(no value)"};
        default:
            return eng::UnreadableSetting{row.Text(0)};
    }
}

std::unique_ptr<eng::ISettingsStore> InMemory(const fs::path& file, const OpenError& problem) {
    eng::Log::Error("Settings file " + file.string() + " cannot be used (" + problem.reason +
                    "); settings are kept in memory for this run only.");
    return std::make_unique<eng::MemorySettingsStore>();
}

}  // namespace

std::unique_ptr<eng::ISettingsStore> SqliteSettingsStore::Open(const fs::path& file) {
    auto opened = OpenSettingsFile(file);
    if (const auto* error = std::get_if<OpenError>(&opened); error && error->kind == OpenError::Kind::Damaged) {
        opened = ReplaceDamaged(file, *error);
    }
    if (auto* ready = std::get_if<SettingsFile>(&opened)) {
        return std::unique_ptr<SqliteSettingsStore>(new SqliteSettingsStore(std::move(*ready)));
    }
    return InMemory(file, std::get<OpenError>(opened));
}

SqliteSettingsStore::SqliteSettingsStore(SettingsFile file) : file_(std::move(file)) {}

eng::SettingValue SqliteSettingsStore::Get(const std::string& key) const {
    sqlite::StatementRun run(file_.select.get());
    run.Bind(1, key);
    const int result = run.Step();
    if (result == SQLITE_ROW) return ValueOf(run);
    if (result != SQLITE_DONE) {
        eng::Log::Error("Settings: cannot read " + key + ": " + run.ErrorMessage());
        return eng::UnreadableSetting{"(unreadable: " + run.ErrorMessage() + ")"};
    }
    return {};
}

void SqliteSettingsStore::SetInt(const std::string& key, std::int32_t value) { Write(key, value); }

void SqliteSettingsStore::SetString(const std::string& key, const std::string& value) { Write(key, value); }

void SqliteSettingsStore::DeleteKey(const std::string& key) {
    sqlite::StatementRun run(file_.remove.get());
    run.Bind(1, key);
    Change(run, "delete", key);
}

void SqliteSettingsStore::DeleteAll() {
    sqlite::StatementRun run(file_.removeAll.get());
    Change(run, "delete", "every key");
}

template <class Value>
void SqliteSettingsStore::Write(const std::string& key, const Value& value) {
    sqlite::StatementRun run(file_.upsert.get());
    run.Bind(1, key).Bind(2, value);
    Change(run, "write", key);
}

void SqliteSettingsStore::Begin() {
    inTransaction_ = true;
    transactionFailure_ = Execute("BEGIN IMMEDIATE");
}

std::optional<std::string> SqliteSettingsStore::Commit() {
    std::optional<std::string> failure = std::move(transactionFailure_);
    if (!failure) failure = Execute("COMMIT");
    if (failure) Rollback();
    inTransaction_ = false;
    transactionFailure_.reset();
    return failure;
}

void SqliteSettingsStore::Rollback() {
    // SQLite may already have rolled back by itself after an I/O error.
    if (sqlite3_get_autocommit(file_.db.get()) == 0) Execute("ROLLBACK");
    inTransaction_ = false;
    transactionFailure_.reset();
}

void SqliteSettingsStore::Change(sqlite::StatementRun& run, const char* action, const std::string& key) {
    if (inTransaction_ && transactionFailure_) return;
    if (run.Step() == SQLITE_DONE) return;
    const std::string reason = std::string("cannot ") + action + " " + key + ": " + run.ErrorMessage();
    if (inTransaction_) {
        transactionFailure_ = reason;
    } else {
        eng::Log::Error("Settings: " + reason);
    }
}

std::optional<std::string> SqliteSettingsStore::Execute(const char* sql) {
    if (sqlite3_exec(file_.db.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) return std::nullopt;
    return std::string(sqlite3_errmsg(file_.db.get()));
}

}  // namespace plat
