/*
 * Keeps settings in an SQLite file, with a layer of unsaved changes in front of it. Every set or
 * delete goes into unsaved_ first; outside a transaction it is written at once, inside one it
 * waits for Commit. Reads look in unsaved_ before the file, so they see changes the file has not
 * taken yet. A failed save leaves unsaved_ as it was, and RetrySaving or the next change writes
 * the whole set again.
 */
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

// A lock another program holds is waited for this long inside a frame; after
// that the changes wait in memory for a later frame.
constexpr int kFrameBusyTimeoutMs = 3;
constexpr int kClosingBusyTimeoutMs = 2000;
// Counted from the start of the last save attempt, so a lasting failure costs about four retries a
// second rather than one every frame.
constexpr auto kRetrySpacing = std::chrono::milliseconds(250);

// The failed open has already closed its connection, so the file is not in use here when it is
// renamed. A failed move becomes Unavailable, which sends Open to the in-memory store.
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
            // SQLite integers have 64 bits and settings 32: 2147483647 is returned as a number,
            // 2147483648 as unreadable with its digits kept as text.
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
    return std::make_unique<eng::MemorySettingsStore>(true);
}

}  // namespace

std::unique_ptr<eng::ISettingsStore> SqliteSettingsStore::Open(const fs::path& file) {
    auto opened = OpenSettingsFile(file);
    if (const auto* error = std::get_if<OpenError>(&opened); error && error->kind == OpenError::Kind::Damaged) {
        // Tried once only: if the fresh file fails too, whatever the reason, the store falls back
        // to memory. The new result is complete before the assignment destroys the error it was
        // made from.
        opened = ReplaceDamaged(file, *error);
    }
    if (auto* ready = std::get_if<SettingsFile>(&opened)) {
        return std::unique_ptr<SqliteSettingsStore>(new SqliteSettingsStore(std::move(*ready)));
    }
    return InMemory(file, std::get<OpenError>(opened));
}

SqliteSettingsStore::SqliteSettingsStore(SettingsFile file) : file_(std::move(file)) {
    // Replaces the longer wait used while opening, since saves from here on run inside a frame.
    sqlite3_busy_timeout(file_.db.get(), kFrameBusyTimeoutMs);
}

SqliteSettingsStore::~SqliteSettingsStore() {
    if (unsaved_.empty()) return;
    // The last chance to keep them: waiting a little is fine now.
    sqlite3_busy_timeout(file_.db.get(), kClosingBusyTimeoutMs);
    if (auto failure = Save()) eng::Log::Error("Settings: changes could not be saved before closing: " + *failure);
}

eng::SettingValue SqliteSettingsStore::Get(const std::string& key) const {
    if (auto unsaved = unsaved_.Lookup(key)) return *unsaved;
    sqlite::StatementRun run(file_.select.get());
    run.Bind(1, key);
    const int result = run.Step();
    if (result == SQLITE_ROW) return ValueOf(run);
    // SQLITE_DONE means the key has no row and gives an empty value; any other result is a failed
    // read and must not look like a missing key.
    if (result != SQLITE_DONE) {
        eng::Log::Error("Settings: cannot read " + key + ": " + run.ErrorMessage());
        return eng::UnreadableSetting{"(unreadable: " + run.ErrorMessage() + ")"};
    }
    return {};
}

void SqliteSettingsStore::SetInt(const std::string& key, std::int32_t value) { Change(key, value); }

void SqliteSettingsStore::SetString(const std::string& key, const std::string& value) { Change(key, value); }

// The empty value stands for a deletion, which WriteChanges turns into a DELETE for that key.
void SqliteSettingsStore::DeleteKey(const std::string& key) { Change(key, std::monostate{}); }

void SqliteSettingsStore::DeleteAll() {
    unsaved_.DeleteAll();
    if (!beforeTransaction_) SaveAndReport();
}

void SqliteSettingsStore::Change(const std::string& key, eng::SettingValue value) {
    unsaved_.Set(key, std::move(value));
    if (!beforeTransaction_) SaveAndReport();
}

// The snapshot includes changes that earlier saves failed to write, so Rollback drops only what
// was set since Begin. There is one snapshot: a second Begin replaces it.
void SqliteSettingsStore::Begin() { beforeTransaction_ = unsaved_; }

std::optional<std::string> SqliteSettingsStore::Commit() {
    // The transaction ends even when the save fails: the changes stay in memory for a retry, and a
    // later Rollback no longer undoes them.
    beforeTransaction_.reset();
    return Save();
}

void SqliteSettingsStore::Rollback() {
    if (beforeTransaction_) unsaved_ = *std::move(beforeTransaction_);
    // A moved-from optional still counts as holding a value, so without this reset the store would
    // think the transaction is still open.
    beforeTransaction_.reset();
}

void SqliteSettingsStore::RetrySaving() {
    // Saving during a transaction would write changes that Rollback may still take back.
    if (unsaved_.empty() || beforeTransaction_) return;
    if (std::chrono::steady_clock::now() - lastAttempt_ < kRetrySpacing) return;
    SaveAndReport();
}

void SqliteSettingsStore::SaveAndReport() {
    // Read before Save, which overwrites failure_; comparing the two logs only the change from
    // working to failing and back.
    const bool wasFailing = SavesFail();
    const auto failure = Save();
    if (failure && !wasFailing) {
        eng::Log::Error("Settings: cannot save to the settings file (" + *failure +
                        "); the changes are kept in memory and saved once it takes them");
    } else if (!failure && wasFailing) {
        eng::Log::Info("Settings: the settings file takes changes again; everything is saved");
    }
}

std::optional<std::string> SqliteSettingsStore::Save() {
    lastAttempt_ = std::chrono::steady_clock::now();
    failure_ = unsaved_.empty() ? std::nullopt : WriteChanges();
    if (!failure_) unsaved_.Clear();
    return failure_;
}

std::optional<std::string> SqliteSettingsStore::WriteChanges() {
    // IMMEDIATE takes the write lock at the start, so a lock held elsewhere shows up here, before
    // any row is touched.
    std::optional<std::string> failure = Execute("BEGIN IMMEDIATE");
    // Deleting everything comes before the single changes, so keys set afterwards survive: cleared
    // with one change volume = 5 leaves just that row.
    if (!failure && unsaved_.cleared()) {
        sqlite::StatementRun run(file_.removeAll.get());
        if (run.Step() != SQLITE_DONE) failure = "cannot delete every key: " + run.ErrorMessage();
    }
    for (auto it = unsaved_.changes().begin(); !failure && it != unsaved_.changes().end(); ++it) {
        const auto& [key, value] = *it;
        const bool removing = std::holds_alternative<std::monostate>(value);
        // The run ends with each pass, which resets the shared statement before the next key binds
        // to it.
        sqlite::StatementRun run(removing ? file_.remove.get() : file_.upsert.get());
        run.Bind(1, key);
        if (const auto* number = std::get_if<std::int32_t>(&value)) run.Bind(2, *number);
        if (const auto* text = std::get_if<std::string>(&value)) run.Bind(2, *text);
        if (run.Step() != SQLITE_DONE) failure = "cannot write " + key + ": " + run.ErrorMessage();
    }
    if (!failure) failure = Execute("COMMIT");
    // SQLite may already have rolled back by itself after an I/O error.
    if (failure && sqlite3_get_autocommit(file_.db.get()) == 0) Execute("ROLLBACK");
    return failure;
}

std::optional<std::string> SqliteSettingsStore::Execute(const char* sql) {
    if (sqlite3_exec(file_.db.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) return std::nullopt;
    // Copied at once, because the next call on the connection, such as the ROLLBACK above, can
    // replace SQLite's message.
    return std::string(sqlite3_errmsg(file_.db.get()));
}

}  // namespace plat
