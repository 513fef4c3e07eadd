/*
 * Keeps settings available whether or not their SQLite file can be used, by putting a set of
 * unsaved changes in front of it. A read looks in those changes first, then in the file or, while
 * none is open, in the rows read at the start. A write enters the changes and, outside a
 * transaction, is saved at once; a failed save leaves them there for the next attempt. A store
 * without a file retries through RetrySaving, which relies on being called repeatedly, until the
 * file opens or the store gives up on it.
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
// Another running copy of the game may hold the lock for a moment.
constexpr int kOpeningBusyTimeoutMs = 2000;
constexpr int kClosingBusyTimeoutMs = 2000;
constexpr auto kRetrySpacing = std::chrono::milliseconds(250);

// A failed move is reported as Unavailable, not Damaged: the file is still in its place, and
// opening it again would only find the same damage. The reason keeps both the damage and the
// move's error.
std::variant<SettingsFile, OpenError> ReplaceDamaged(const fs::path& file, const OpenError& damage, int busyTimeoutMs) {
    std::error_code error;
    const fs::path aside = MoveAside(file, std::chrono::system_clock::now(), error);
    if (error) {
        return OpenError{OpenError::Kind::Unavailable, damage.reason + "; moving it aside failed: " + error.message()};
    }
    eng::Log::Error("Settings file " + file.string() + " is damaged (" + damage.reason + "); moved it to " +
                    aside.string() + " and starting from defaults.");
    return OpenSettingsFile(file, busyTimeoutMs);
}

std::variant<SettingsFile, OpenError> OpenOrReplace(const fs::path& file, int busyTimeoutMs) {
    auto opened = OpenSettingsFile(file, busyTimeoutMs);
    if (const auto* error = std::get_if<OpenError>(&opened); error && error->kind == OpenError::Kind::Damaged) {
        // `error` points into `opened`, which is safe to pass because the assignment happens only
        // after the call has returned. The replacement is tried once; whatever the second open
        // reports goes to the caller.
        opened = ReplaceDamaged(file, *error, busyTimeoutMs);
    }
    return opened;
}

// Why the file cannot be opened yet, before anything was tried: the folder's lock.
std::optional<std::string> LockProblem(const DataFolderLock* lock) {
    // A store without a lock object has nothing to wait for and may open the file straight away.
    if (!lock || lock->state() == DataFolderLock::State::Held) return std::nullopt;
    return lock->problem();
}

}  // namespace

std::unique_ptr<eng::ISettingsStore> SqliteSettingsStore::Open(const fs::path& file,
                                                               std::unique_ptr<DataFolderLock> lock) {
    std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(file, std::move(lock)));
    if (store->lock_ && store->lock_->state() == DataFolderLock::State::Unusable) {
        // The rows are still read so that the run begins with the player's settings, although
        // nothing will be written back.
        store->startedFrom_ = ReadWithoutWriting(file);
        store->GiveUp("the data folder cannot be locked (" + store->lock_->problem() +
                      "), so another copy of the game could use it at the same time");
        return store;
    }
    // While the lock is not held, OpenOrReplace is not called at all, so a file another copy may
    // be using is neither written nor moved aside.
    std::optional<std::string> problem = LockProblem(store->lock_.get());
    if (!problem) {
        auto opened = OpenOrReplace(file, kOpeningBusyTimeoutMs);
        if (auto* ready = std::get_if<SettingsFile>(&opened)) {
            store->Adopt(std::move(*ready));
            return store;
        }
        problem = std::get<OpenError>(opened).reason;
    }
    // Besides answering reads, these rows are what Reopen later compares the file with.
    store->startedFrom_ = ReadWithoutWriting(file);
    eng::Log::Error("Settings file " + file.string() + " cannot be used now (" + *problem +
                    "); settings are kept in memory and saved there once it can be opened.");
    return store;
}

SqliteSettingsStore::SqliteSettingsStore(fs::path path, std::unique_ptr<DataFolderLock> lock)
    : path_(std::move(path)),
      lock_(std::move(lock)),
      lastAttempt_(std::chrono::steady_clock::now()) {}

SqliteSettingsStore::~SqliteSettingsStore() {
    // Reopen already saves when it succeeds, so usually nothing is left for the lines below; they
    // serve a file that was open all along or refused that save.
    if (!file_ && !givenUp_) Reopen(kClosingBusyTimeoutMs);
    if (!file_ || unsaved_.empty()) return;
    // The last chance to keep them: waiting a little is fine now.
    sqlite3_busy_timeout(file_->db.get(), kClosingBusyTimeoutMs);
    if (auto failure = Save()) eng::Log::Error("Settings: changes could not be saved before closing: " + *failure);
}

void SqliteSettingsStore::Adopt(SettingsFile file) {
    file_ = std::move(file);
    // From here on reads go to the file, and the rows read earlier would only go stale.
    startedFrom_.clear();
    sqlite3_busy_timeout(file_->db.get(), kFrameBusyTimeoutMs);
}

bool SqliteSettingsStore::Reopen(int busyTimeoutMs) {
    // Counted from the start of the attempt, whatever its outcome, so a file that stays shut is
    // tried about four times a second and not on each frame.
    lastAttempt_ = std::chrono::steady_clock::now();
    if (lock_) lock_->TryAgain();
    if (lock_ && lock_->state() == DataFolderLock::State::Unusable) {
        GiveUp("the data folder could not be locked (" + lock_->problem() + ")");
        return false;
    }
    if (LockProblem(lock_.get())) return false;
    auto opened = OpenOrReplace(path_, busyTimeoutMs);
    auto* ready = std::get_if<SettingsFile>(&opened);
    // Still unavailable: no log here, since Open has already reported the problem and this may
    // repeat many times.
    if (!ready) return false;
    // What the run read stands for the file: anything else there was never seen and is not overwritten.
    if (ReadRows(ready->db.get()) != startedFrom_) {
        // Rows that cannot be read arrive here too, because an empty optional differs from any
        // map. The connection is local and closes on return, so file_ stays empty.
        GiveUp("the settings file " + path_.string() + " now holds other settings than this run started from");
        return false;
    }
    Adopt(std::move(*ready));
    // Adopt has just set the short frame timeout; the first save gets the caller's instead, which
    // matters when closing, where it is 2000 ms and not 3.
    sqlite3_busy_timeout(file_->db.get(), busyTimeoutMs);
    if (const auto failure = Save()) {
        eng::Log::Error("Settings: the settings file " + path_.string() + " opened but refuses the changes (" +
                        *failure + "); they wait in memory");
    } else {
        eng::Log::Info("Settings: the settings file " + path_.string() + " opened; everything is saved");
    }
    sqlite3_busy_timeout(file_->db.get(), kFrameBusyTimeoutMs);
    return true;
}

void SqliteSettingsStore::GiveUp(const std::string& why) {
    // Stops both RetrySaving and the destructor from opening the file. With file_ empty, later
    // changes still gather in unsaved_ and reads still see them.
    givenUp_ = true;
    eng::Log::Error("Settings: " + why + "; settings are kept in memory for this run only and the settings file " +
                    "is left as it is.");
}

bool SqliteSettingsStore::DueForAttempt() const {
    return std::chrono::steady_clock::now() - lastAttempt_ >= kRetrySpacing;
}

eng::SettingValue SqliteSettingsStore::Get(const std::string& key) const {
    // A key deleted but not yet saved is found here as an empty value, which hides the row the
    // file still has.
    if (auto unsaved = unsaved_.Lookup(key)) return *unsaved;
    if (!file_) {
        const auto read = startedFrom_.find(key);
        return read == startedFrom_.end() ? eng::SettingValue{} : read->second;
    }
    sqlite::StatementRun run(file_->select.get());
    run.Bind(1, key);
    const int result = run.Step();
    if (result == SQLITE_ROW) return ValueOf(run);
    if (result != SQLITE_DONE) {
        eng::Log::Error("Settings: cannot read " + key + ": " + run.ErrorMessage());
        return eng::UnreadableSetting{"(unreadable: " + run.ErrorMessage() + ")"};
    }
    return {};
}

void SqliteSettingsStore::SetInt(const std::string& key, std::int32_t value) { Change(key, value); }

void SqliteSettingsStore::SetString(const std::string& key, const std::string& value) { Change(key, value); }

void SqliteSettingsStore::DeleteKey(const std::string& key) { Change(key, std::monostate{}); }

void SqliteSettingsStore::DeleteAll() {
    unsaved_.DeleteAll();
    if (!beforeTransaction_) SaveAndReport();
}

void SqliteSettingsStore::Change(const std::string& key, eng::SettingValue value) {
    unsaved_.Set(key, std::move(value));
    if (!beforeTransaction_) SaveAndReport();
}

// The copy includes changes left from earlier failed saves, so Rollback undoes only this
// transaction: with volume 3 unsaved, setting 5 and rolling back gives 3 again. While the copy
// exists, changes are not saved one by one.
void SqliteSettingsStore::Begin() { beforeTransaction_ = unsaved_; }

std::optional<std::string> SqliteSettingsStore::Commit() {
    beforeTransaction_.reset();
    // Without a file the step waits in memory with the rest, as was said once at opening.
    if (!file_) return std::nullopt;
    // On failure the changes stay in unsaved_ and RetrySaving offers them again; the snapshot is
    // gone, so Rollback can no longer take them back.
    return Save();
}

void SqliteSettingsStore::Rollback() {
    if (beforeTransaction_) unsaved_ = *std::move(beforeTransaction_);
    // Moving the value out leaves the optional engaged; without the reset the store would still
    // count as inside a transaction and stop saving.
    beforeTransaction_.reset();
}

void SqliteSettingsStore::RetrySaving() {
    // A retry in the middle of a transaction would write its half-finished changes to the file,
    // beyond the reach of Rollback.
    if (beforeTransaction_ || givenUp_ || !DueForAttempt()) return;
    if (!file_) {
        Reopen(kFrameBusyTimeoutMs);
    } else if (!unsaved_.empty()) {
        SaveAndReport();
    }
}

void SqliteSettingsStore::SaveAndReport() {
    if (!file_) return;
    // Read before Save, which overwrites failure_. Comparing the two logs only the turns: three
    // failures and then a success give one error and one info line.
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
    // Cleared only after a successful commit; until then this is the only place that holds the
    // changes.
    if (!failure_) unsaved_.Clear();
    return failure_;
}

std::optional<std::string> SqliteSettingsStore::WriteChanges() {
    // IMMEDIATE takes the write lock at the start, so a lock held elsewhere shows up here, before
    // any row is touched.
    std::optional<std::string> failure = Execute("BEGIN IMMEDIATE");
    if (!failure && unsaved_.cleared()) {
        sqlite::StatementRun run(file_->removeAll.get());
        if (run.Step() != SQLITE_DONE) failure = "cannot delete every key: " + run.ErrorMessage();
    }
    // The changes come after the delete of every key, the same order Lookup assumes: a key set
    // after DeleteAll survives it.
    for (auto it = unsaved_.changes().begin(); !failure && it != unsaved_.changes().end(); ++it) {
        const auto& [key, value] = *it;
        const bool removing = std::holds_alternative<std::monostate>(value);
        // Each run ends with its loop pass, which resets the statement before its next use and
        // before COMMIT.
        sqlite::StatementRun run(removing ? file_->remove.get() : file_->upsert.get());
        run.Bind(1, key);
        if (const auto* number = std::get_if<std::int32_t>(&value)) run.Bind(2, *number);
        if (const auto* text = std::get_if<std::string>(&value)) run.Bind(2, *text);
        if (run.Step() != SQLITE_DONE) failure = "cannot write " + key + ": " + run.ErrorMessage();
    }
    if (!failure) failure = Execute("COMMIT");
    // SQLite may already have rolled back by itself after an I/O error.
    if (failure && sqlite3_get_autocommit(file_->db.get()) == 0) Execute("ROLLBACK");
    return failure;
}

std::optional<std::string> SqliteSettingsStore::Execute(const char* sql) {
    if (sqlite3_exec(file_->db.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) return std::nullopt;
    return std::string(sqlite3_errmsg(file_->db.get()));
}

}  // namespace plat
