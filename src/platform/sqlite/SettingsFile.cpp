#include "platform/sqlite/SettingsFile.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>

namespace plat {
namespace fs = std::filesystem;

namespace {


std::string CreateSchemaSql() {
    // ANY in a STRICT table keeps each value's own type, which is the kind the key holds.
    return "BEGIN IMMEDIATE;"
           "CREATE TABLE settings("
           " key TEXT PRIMARY KEY NOT NULL,"
           " value ANY NOT NULL CHECK (typeof(value) = 'text' OR"
           "  (typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647))"
           ") STRICT, WITHOUT ROWID;"
           "PRAGMA application_id = " +
           std::to_string(kSettingsApplicationId) + ";COMMIT;";
}

OpenError SqliteError(sqlite3* db, int result) {
    const int primary = result & 0xff;
    const bool damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    return {damaged ? OpenError::Kind::Damaged : OpenError::Kind::Unavailable, sqlite3_errmsg(db)};
}

std::optional<OpenError> Execute(sqlite3* db, const std::string& sql) {
    const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) return SqliteError(db, result);
    return std::nullopt;
}

// For statements that answer a single value.
std::optional<OpenError> QueryOne(sqlite3* db, const char* sql, std::string& answer) {
    const sqlite::Statement statement = sqlite::Prepare(db, sql);
    if (!statement) return SqliteError(db, sqlite3_errcode(db));
    sqlite::StatementRun run(statement.get());
    const int result = run.Step();
    if (result != SQLITE_ROW) return SqliteError(db, result);
    answer = run.Text(0);
    return std::nullopt;
}

// Garbage is refused before SQLite sees it: SQLite would delete the journals
// lying beside it when it lets go of the file, and they belong to the damaged copy.
std::optional<OpenError> CheckHeader(const fs::path& file) {
    static constexpr char kMagic[] = "SQLite format 3";  // 16 bytes with its NUL
    std::ifstream in(file, std::ios::binary);
    char header[sizeof kMagic] = {};
    in.read(header, sizeof header);
    const auto got = in.gcount();
    // A missing file is created and an empty one is an empty database; one that
    // cannot be read is reported when connecting.
    if (got == 0 || (got == sizeof header && std::memcmp(header, kMagic, sizeof header) == 0)) return std::nullopt;
    return OpenError{OpenError::Kind::Damaged, "not an SQLite database"};
}

std::optional<OpenError> Connect(const fs::path& file, int busyTimeoutMs, sqlite::Db& db) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    const bool existed = fs::exists(file, ignored);
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db.reset(handle);
    // A file the game may not open (its permissions, a folder in its place) is
    // not damage: it is left where it is.
    if (result == SQLITE_CANTOPEN && existed) {
        const std::error_code why(sqlite3_system_errno(handle), std::generic_category());
        return OpenError{OpenError::Kind::Unavailable, "the file cannot be opened: " + why.message()};
    }
    if (result != SQLITE_OK) return SqliteError(handle, result);
    if (sqlite3_db_readonly(handle, "main") == 1) {
        return OpenError{OpenError::Kind::Unavailable, "the file is read-only"};
    }
    sqlite3_busy_timeout(handle, busyTimeoutMs);
    return std::nullopt;
}

// A row that breaks the table's checks (another program wrote it with the
// checks off) costs only its key, read as unreadable; the rest is kept.
bool IsDamage(const std::string& finding) {
    return finding != "ok" && finding.rfind("CHECK constraint failed in settings", 0) != 0 &&
           finding.rfind("NULL value in settings.", 0) != 0;
}

std::optional<OpenError> CheckIntact(sqlite3* db) {
    const sqlite::Statement statement = sqlite::Prepare(db, "PRAGMA quick_check");
    if (!statement) return SqliteError(db, sqlite3_errcode(db));
    sqlite::StatementRun run(statement.get());
    int result = SQLITE_OK;
    while ((result = run.Step()) == SQLITE_ROW) {
        if (const std::string finding = run.Text(0); IsDamage(finding)) return OpenError{OpenError::Kind::Damaged, finding};
    }
    if (result != SQLITE_DONE) return SqliteError(db, result);
    return std::nullopt;
}

// Creates the table in an empty file; refuses a database of any other kind.
std::optional<OpenError> EnsureSchema(sqlite3* db) {
    std::string applicationId;
    if (auto error = QueryOne(db, "PRAGMA application_id", applicationId)) return error;
    if (applicationId == std::to_string(kSettingsApplicationId)) return std::nullopt;
    std::string objectCount;
    if (auto error = QueryOne(db, "SELECT count(*) FROM sqlite_schema", objectCount)) return error;
    if (applicationId != "0" || objectCount != "0") {
        return OpenError{OpenError::Kind::Damaged, "not a settings file of this game"};
    }
    return Execute(db, CreateSchemaSql());
}

// Each statement commits on its own and is synced to disk before it returns, so
// a set survives the process being killed (or the machine losing power) after.
std::optional<OpenError> ConfigureDurability(sqlite3* db) {
    return Execute(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;");
}

std::optional<OpenError> PrepareStatements(SettingsFile& file) {
    const std::pair<sqlite::Statement*, const char*> statements[] = {
        {&file.select, "SELECT value FROM settings WHERE key = ?1"},
        {&file.upsert, "INSERT OR REPLACE INTO settings(key, value) VALUES (?1, ?2)"},
        {&file.remove, "DELETE FROM settings WHERE key = ?1"},
        {&file.removeAll, "DELETE FROM settings"},
    };
    for (const auto& [slot, sql] : statements) {
        *slot = sqlite::Prepare(file.db.get(), sql);
        if (!*slot) {
            const std::string message = sqlite3_errmsg(file.db.get());
            return OpenError{OpenError::Kind::Damaged, "unexpected layout: " + message};
        }
    }
    return std::nullopt;
}

}  // namespace

std::variant<SettingsFile, OpenError> OpenSettingsFile(const fs::path& file, int busyTimeoutMs) {
    SettingsFile opened;
    // Nothing is written before the file is known to be intact and ours.
    std::optional<OpenError> error = CheckHeader(file);
    if (!error) error = Connect(file, busyTimeoutMs, opened.db);
    if (!error) error = CheckIntact(opened.db.get());
    if (!error) error = EnsureSchema(opened.db.get());
    if (!error) error = ConfigureDurability(opened.db.get());
    if (!error) error = PrepareStatements(opened);
    if (error) return *std::move(error);
    return opened;
}

}  // namespace plat
