/*
 * Runs the settings store against real files in a temporary folder and checks both what the store
 * answers and what a separate SQLite connection finds on disk. A typical test opens a store,
 * writes through it, then closes and reopens it or looks into the file with StoredValue, and last
 * counts the logged errors. Much of the suite is about trouble: killed processes, locks held
 * elsewhere, and damaged, foreign or unopenable files. There the run must go on with its settings
 * in memory, and the existing file must be left alone or moved aside whole.
 */
#include "platform/sqlite/SqliteSettingsStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <limits>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "CaseNames.h"
#include "support/TempFolder.h"
#include "engine/services/Log.h"

namespace {
namespace fs = std::filesystem;
using plat::SqliteSettingsStore;
using ::testing::HasSubstr;

// A file that cannot be opened gives an empty string, not a test failure.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces what the file held. The temporary stream closes at the end of the statement, so the
// bytes are written out before the caller goes on.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Runs one or more statements on a connection of its own, as another program would. A failed
// ASSERT_EQ returns from this function alone; the calling test goes on, marked as failed.
void RunSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Draining takes the lines out of the log, so a second call sees just the errors logged after the
// first. Lines of other levels are dropped on the way.
std::vector<std::string> ErrorLines() {
    std::vector<std::string> errors;
    for (const auto& line : eng::Log::Drain()) {
        if (line.level == eng::Log::Level::Error) errors.push_back(line.text);
    }
    return errors;
}

// The copies of the settings file that were moved aside in `dir`.
std::vector<fs::path> AsideFiles(const fs::path& dir) {
    // regex_match needs the whole name to fit, so a journal moved along with the file, whose name
    // goes on with -wal, does not count as a second copy.
    const std::regex asideName(R"(settings\.db\.corrupt-\d{8}T\d{6}Z)");
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (std::regex_match(entry.path().filename().string(), asideName)) found.push_back(entry.path());
    }
    return found;
}

class SqliteSettingsStoreTest : public ::testing::Test {
protected:
    // The log outlives a single test, and lines left by an earlier one would be counted here.
    void SetUp() override { eng::Log::Drain(); }

    fs::path File() const { return dir_ / plat::kSettingsFileName; }
    std::unique_ptr<eng::ISettingsStore> OpenStore() const { return SqliteSettingsStore::Open(File()); }

    // Must stay above dir_: members are initialised in the order of their declaration, and dir_ is
    // read from this one.
    testsupport::TempFolder folder_{"vp-settings"};
    const fs::path dir_ = folder_.path();
};

TEST_F(SqliteSettingsStoreTest, ValuesSurviveReopenExactly) {
    // Some keys are SQL text or look like statement parameters. They have to be bound as plain
    // data; pasted into a statement they would break it or drop the table.
    const std::vector<std::pair<std::string, std::int32_t>> ints = {
        {"zero", 0},
        {"negative", -1},
        {"min", std::numeric_limits<std::int32_t>::min()},
        {"max", std::numeric_limits<std::int32_t>::max()},
        {"'; DROP TABLE settings; --", 7},
        {"?1 :key @key $key", 8},
    };
    // The pair with zero bytes gives explicit lengths, 7 and 10. Without them std::string would
    // stop at the first zero byte and both would shrink to "nul".
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"empty", ""},
        {"totalCoins", "20000"},
        {"leading zeros", "007"},
        {"unicode", "Ünïcødé ♠♥♦♣ 截图 🂡"},
        {"lines", "first\nsecond\ttab"},
        {std::string("nul\0key", 7), std::string("nul\0inside", 10)},
        {"quote\"s and 'apostrophes'", "it's \"quoted\""},
        {"", "the empty key"},
        {"键", "unicode key"},
    };
    {
        // This store is closed at the end of the scope, so the values read below have to come from
        // the file.
        auto store = OpenStore();
        for (const auto& [key, value] : ints) store->SetInt(key, value);
        for (const auto& [key, value] : texts) store->SetString(key, value);
    }
    auto store = OpenStore();
    // 42 is none of the stored numbers, so a lost key cannot pass for a kept one.
    for (const auto& [key, value] : ints) EXPECT_EQ(store->GetInt(key, 42), value) << key;
    for (const auto& [key, value] : texts) EXPECT_EQ(store->GetString(key, "default"), value) << key;
    EXPECT_TRUE(store->HasKey("'; DROP TABLE settings; --"));
    EXPECT_FALSE(store->HasKey("settings"));
    // A key cut off at its zero byte would have been stored under this name.
    EXPECT_FALSE(store->HasKey("nul"));
    EXPECT_THAT(ErrorLines(), ::testing::IsEmpty());
}

// A key holds one value of one kind. The second write to "switched" replaces the 5 with text, so
// GetInt gives -9 from then on, and the text "123" is not converted to a number although it looks
// like one. HasKey reports a key whatever its kind.
TEST_F(SqliteSettingsStoreTest, ReadingTheOtherKindGivesTheDefault) {
    auto store = OpenStore();
    store->SetInt("playerLevel", 3);
    store->SetString("totalCoins", "123");
    store->SetInt("switched", 5);
    store->SetString("switched", "now text");

    EXPECT_EQ(store->GetString("playerLevel", "none"), "none");
    EXPECT_EQ(store->GetInt("totalCoins", -9), -9);
    EXPECT_EQ(store->GetInt("switched", -9), -9);
    EXPECT_EQ(store->GetString("switched", "none"), "now text");
    EXPECT_TRUE(store->HasKey("playerLevel"));
    EXPECT_TRUE(store->HasKey("totalCoins"));
    EXPECT_FALSE(store->HasKey("absent"));
    EXPECT_EQ(store->GetInt("absent", 11), 11);
    EXPECT_EQ(store->GetString("absent", "fallback"), "fallback");
}

TEST_F(SqliteSettingsStoreTest, DeletesAreKeptAcrossReopen) {
    {
        auto store = OpenStore();
        store->SetInt("a", 1);
        store->SetString("b", "two");
        store->SetInt("c", 3);
        store->DeleteKey("a");
        store->DeleteKey("never set");
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_TRUE(store->HasKey("b"));
    }
    {
        auto store = OpenStore();
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_EQ(store->GetString("b", ""), "two");
        // DeleteAll has to empty the file as well as the open store: the store opened last must
        // find neither "b" nor "c", yet must find "after", which was set later.
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("b"));
        EXPECT_FALSE(store->HasKey("c"));
        store->SetInt("after", 4);
    }
    auto store = OpenStore();
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));
    EXPECT_EQ(store->GetInt("after", 0), 4);
}

TEST_F(SqliteSettingsStoreTest, WritesSurviveTheProcessBeingKilledRightAfter) {
    // The child opens the store itself, because a SQLite connection must not be carried across a
    // fork. SIGKILL cannot be caught, so no destructor runs, and the parent finds just what each
    // call had already put into the file.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        auto store = OpenStore();
        store->SetString("totalCoins", "19500");
        store->SetInt("playerExp", 1);
        store->SetInt("playerExp", 2);
        store->DeleteKey("never set");
        std::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Rules out a child that ended in some other way, perhaps before it had made all its writes.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    auto store = OpenStore();
    EXPECT_EQ(store->GetString("totalCoins", ""), "19500");
    EXPECT_EQ(store->GetInt("playerExp", 0), 2);
}

// Reads a key of the file through a connection of its own, as the next start would.
std::optional<std::string> StoredValue(const fs::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    // Read-only, so that looking up a key can neither create a missing database nor change the
    // stored settings.
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1", -1, &select, nullptr);
    // With -1 the key ends at its first zero byte, so a key that contains one cannot be looked up
    // here.
    sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::optional<std::string> value;
    // SQLite hands integers over as text here, so a stored 90 is compared as "90". The pointer
    // dies with the statement, hence the copy into a string before sqlite3_finalize. No row leaves
    // value empty.
    if (sqlite3_step(select) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    sqlite3_finalize(select);
    sqlite3_close(db);
    return value;
}

TEST_F(SqliteSettingsStoreTest, TransactionWritesReachTheFileTogetherAtCommit) {
    auto store = OpenStore();
    store->SetInt("coins", 100);
    store->Begin();
    store->SetInt("coins", 90);
    store->SetInt("exp", 5);
    store->DeleteKey("round");
    // Inside the transaction the store answers with its own new 90, while the second connection
    // still reads the 100 from before Begin.
    EXPECT_EQ(store->GetInt("coins", 0), 90);
    EXPECT_EQ(StoredValue(File(), "coins"), "100");
    EXPECT_EQ(StoredValue(File(), "exp"), std::nullopt);
    // An empty result means success; on failure Commit returns a message.
    EXPECT_EQ(store->Commit(), std::nullopt);
    EXPECT_EQ(StoredValue(File(), "coins"), "90");
    EXPECT_EQ(StoredValue(File(), "exp"), "5");
}

TEST_F(SqliteSettingsStoreTest, ARefusedStepLeavesTheFileAsBeforeItAndIsSavedWhenTheFileTakesIt) {
    auto store = OpenStore();
    store->SetInt("coins", 100);
    // Another program makes one key unwritable for a while.
    RunSql(File(), "CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN NEW.key = 'level'"
                   " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    // The trigger refuses "level", the middle one of three writes. If the writes were saved one by
    // one, "coins" would already be 90 in the file when the refusal came.
    store->Begin();
    store->SetInt("coins", 90);
    store->SetInt("level", 2);
    store->SetInt("exp", 5);
    const auto failure = store->Commit();
    ASSERT_TRUE(failure.has_value());
    EXPECT_THAT(*failure, HasSubstr("level"));
    EXPECT_THAT(ErrorLines(), ::testing::IsEmpty());  // the transaction's owner reports it once
    EXPECT_TRUE(store->SavesFail());
    EXPECT_EQ(StoredValue(File(), "coins"), "100");
    EXPECT_EQ(StoredValue(File(), "exp"), std::nullopt);
    EXPECT_EQ(store->GetInt("coins", 0), 90);  // the game goes on with the step

    RunSql(File(), "DROP TRIGGER refuse;");
    // Gives the store's next attempt time to fall due before RetrySaving is called.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    store->RetrySaving();
    EXPECT_FALSE(store->SavesFail());
    // All three changes arrive, not just the refused one, since the failed commit had left none of
    // them in the file.
    EXPECT_EQ(StoredValue(File(), "coins"), "90");
    EXPECT_EQ(StoredValue(File(), "level"), "2");
    EXPECT_EQ(StoredValue(File(), "exp"), "5");
}

TEST_F(SqliteSettingsStoreTest, ALockHeldElsewhereCostsAFrameAFewMillisecondsAndTheChangeWaitsInMemory) {
    auto store = OpenStore();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for its first
    // write. The store's writes below therefore meet a lock that is already held.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    const auto started = std::chrono::steady_clock::now();
    store->SetInt("playerLevel", 3);
    store->SetInt("playerExp", 4);
    // The limit covers both writes together, so the store may not sit out a long busy timeout on
    // either.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(100));
    EXPECT_TRUE(store->SavesFail());
    EXPECT_EQ(store->GetInt("playerLevel", 0), 3);
    EXPECT_THAT(ErrorLines(), ::testing::ElementsAre(HasSubstr("kept in memory")));  // once, not per write

    // The lock must be gone before the store closes, or its last save would be refused as well.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store.reset();  // closing saves what waits
    EXPECT_EQ(StoredValue(File(), "playerLevel"), "3");
    EXPECT_EQ(StoredValue(File(), "playerExp"), "4");
}

TEST_F(SqliteSettingsStoreTest, AKillInsideATransactionLeavesTheStateBeforeIt) {
    {
        // Closed before the fork, so the child inherits no open connection.
        auto store = OpenStore();
        store->SetInt("coins", 100);
    }
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        auto store = OpenStore();
        // No Commit follows: the kill comes with the transaction still open, and the file must
        // keep the 100 and know nothing of "exp".
        store->Begin();
        store->SetInt("coins", 90);
        store->SetInt("exp", 5);
        std::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("coins", 0), 100);
    EXPECT_FALSE(store->HasKey("exp"));
}

TEST_F(SqliteSettingsStoreTest, RowsAnotherProgramWroteAgainstTheChecksCostOnlyTheirKeys) {
    // The temporary store is destroyed at the end of this statement, so the file is closed before
    // RunSql opens it.
    OpenStore()->SetInt("playerLevel", 7);
    RunSql(File(), "PRAGMA ignore_check_constraints = ON;"
                   "INSERT INTO settings VALUES ('wide', 99999999999), ('real', 1.5), ('blob', x'00ff');");

    auto store = OpenStore();
    EXPECT_THAT(AsideFiles(dir_), ::testing::IsEmpty());
    EXPECT_EQ(store->GetInt("playerLevel", 0), 7);
    // Get passes on the text of a value it cannot use, while GetInt treats the same row like a
    // missing one and gives the default.
    EXPECT_EQ(store->Get("wide"), eng::SettingValue(eng::UnreadableSetting{"99999999999"}));
    EXPECT_EQ(store->GetInt("wide", -1), -1);
    EXPECT_EQ(store->Get("real"), eng::SettingValue(eng::UnreadableSetting{"1.5"}));
    EXPECT_TRUE(std::holds_alternative<eng::UnreadableSetting>(store->Get("blob")));
    store->SetInt("wide", 3);
    // Read through a second store while the first is still open, so the new value must already
    // have replaced the bad row in the file.
    EXPECT_EQ(OpenStore()->GetInt("wide", 0), 3);
    EXPECT_THAT(ErrorLines(), ::testing::IsEmpty());
}

// A settings file of this game, big enough to span many pages, with one page overwritten.
void WriteSettingsFileWithBrokenPage(const fs::path& file) {
    {
        auto store = SqliteSettingsStore::Open(file);
        // 500 values of 200 bytes are 100,000 bytes of text alone, so the middle of the file lies
        // far behind the header at its start.
        for (int i = 0; i < 500; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'v'));
    }
    std::string bytes = ReadBytes(file);
    // Puts 4096 bytes of 0xff in place of as many others. The size stays the same and the header
    // stays intact, so a look at the start of the file does not reveal the damage.
    bytes.replace(bytes.size() / 2, 4096, 4096, '\xff');
    WriteBytes(file, bytes);
}

// One way to leave an unusable file at the given path; make runs before a store is opened there.
struct DamagedFile {
    const char* name;
    std::function<void(const fs::path&)> make;
};

// googletest finds this overload through the type of its argument and prints the name where it
// would otherwise dump the struct's bytes.
void PrintTo(const DamagedFile& damaged, std::ostream* out) { *out << damaged.name; }

class DamagedSettingsFileTest : public SqliteSettingsStoreTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedSettingsFileTest, IsMovedAsideIntactAndTheStoreStartsEmpty) {
    GetParam().make(File());
    // Read before the store opens, so the moved copy can be compared byte for byte with what was
    // there.
    const std::string original = ReadBytes(File());

    auto store = OpenStore();

    const auto aside = AsideFiles(dir_);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), original);
    const auto errors = ErrorLines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr(File().string()));
    EXPECT_THAT(errors[0], HasSubstr(aside[0].string()));

    EXPECT_FALSE(store->HasKey("anything"));
    store->SetInt("playerLevel", 2);
    // Closes the store, so the value read next has to come from the new file that took the damaged
    // one's place.
    store.reset();
    EXPECT_EQ(OpenStore()->GetInt("playerLevel", 0), 2);
    EXPECT_THAT(ErrorLines(), ::testing::IsEmpty());
}

// Being a valid database is not enough. "ForeignDatabase" has no settings table, and
// "SettingsTableOfAnotherProgram" has one with a definition of its own; both are moved aside like
// plain garbage.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedSettingsFileTest,
    ::testing::Values(
        DamagedFile{"GarbageBytes", [](const fs::path& f) { WriteBytes(f, std::string(5000, '\x5a') + "not sqlite"); }},
        DamagedFile{"ForeignDatabase",
                    [](const fs::path& f) { RunSql(f, "CREATE TABLE scores(name TEXT, points INT);"
                                                      "INSERT INTO scores VALUES ('x', 1);"); }},
        DamagedFile{"SettingsTableOfAnotherProgram",
                    [](const fs::path& f) { RunSql(f, "CREATE TABLE settings(key TEXT PRIMARY KEY, value);"); }},
        DamagedFile{"BrokenPage", WriteSettingsFileWithBrokenPage}),
    CaseNames<DamagedFile>(&DamagedFile::name));

TEST_F(SqliteSettingsStoreTest, DamagedJournalsMoveWithTheirFile) {
    WriteBytes(File(), "garbage");
    // SQLite matches a -wal journal to its database by name alone, so one left behind would end up
    // beside the new file.
    WriteBytes(fs::path(File()) += "-wal", "stale journal");

    auto store = OpenStore();

    const auto aside = AsideFiles(dir_);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(fs::path(aside[0]) += "-wal"), "stale journal");
    store->SetInt("playerLevel", 2);
    EXPECT_EQ(store->GetInt("playerLevel", 0), 2);
}

TEST_F(SqliteSettingsStoreTest, FallsBackToMemoryWhenNoFileCanBeCreated) {
    // A plain file stands where the folder should be, so no database can be created below it,
    // whatever rights the user has.
    WriteBytes(dir_ / "not-a-folder", "");
    auto store = SqliteSettingsStore::Open(dir_ / "not-a-folder" / plat::kSettingsFileName);

    EXPECT_TRUE(store->SavesFail());
    EXPECT_THAT(ErrorLines(), ::testing::ElementsAre(HasSubstr("not-a-folder")));
    store->SetInt("playerLevel", 2);
    EXPECT_EQ(store->GetInt("playerLevel", 0), 2);
}

TEST_F(SqliteSettingsStoreTest, FallsBackToMemoryWhenTheDamagedFileCannotBeMoved) {
    // A name this long leaves no room for the ".corrupt-..." suffix within the
    // 255-byte limit, so the rename fails even for root.
    const fs::path file = dir_ / (std::string(240, 'n') + ".db");
    // At 243 bytes the name itself is still allowed, so the file can be made; the suffix adds 25
    // and would bring it to 268.
    WriteBytes(file, "garbage");

    auto store = SqliteSettingsStore::Open(file);

    EXPECT_TRUE(store->SavesFail());
    EXPECT_EQ(ReadBytes(file), "garbage");
    EXPECT_THAT(ErrorLines(), ::testing::ElementsAre(HasSubstr(file.string())));
    store->SetString("totalCoins", "1");
    EXPECT_EQ(store->GetString("totalCoins", ""), "1");
    store.reset();
    // Checked again after closing, because the store may not use its last chance to save to
    // overwrite the file.
    EXPECT_EQ(ReadBytes(file), "garbage");
}

struct UnopenableFile {
    const char* name;
    std::function<void(const fs::path&)> make;
    bool needsPermissions;  // root opens any file
};

void PrintTo(const UnopenableFile& unopenable, std::ostream* out) { *out << unopenable.name; }

class UnopenableSettingsFileTest : public SqliteSettingsStoreTest,
                                   public ::testing::WithParamInterface<UnopenableFile> {};

TEST_P(UnopenableSettingsFileTest, IsLeftWhereItIsAndTheRunKeepsSettingsInMemory) {
    if (GetParam().needsPermissions && geteuid() == 0) GTEST_SKIP() << "root may open any file";
    GetParam().make(File());
    auto store = OpenStore();

    // A file that cannot be opened is not known to be damaged, so unlike the damaged ones it stays
    // under its own name.
    EXPECT_THAT(AsideFiles(dir_), ::testing::IsEmpty());
    EXPECT_TRUE(fs::exists(File()));
    EXPECT_TRUE(store->SavesFail());
    const auto errors = ErrorLines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr(File().string()));
    EXPECT_THAT(errors[0], HasSubstr("cannot be opened"));
    store->SetInt("playerLevel", 2);
    EXPECT_EQ(store->GetInt("playerLevel", 0), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UnopenableSettingsFileTest,
    ::testing::Values(UnopenableFile{"NoPermission",
                                     [](const fs::path& f) {
                                         // The store that writes the 9 is gone at the end of this
                                         // statement, so the file exists and is closed before its
                                         // permissions are taken away.
                                         SqliteSettingsStore::Open(f)->SetInt("playerLevel", 9);
                                         fs::permissions(f, fs::perms::none);
                                     },
                                     true},
                      UnopenableFile{"AFolderInItsPlace", [](const fs::path& f) { fs::create_directory(f); }, false}),
    CaseNames<UnopenableFile>(&UnopenableFile::name));

TEST_F(SqliteSettingsStoreTest, CreatesMissingFolders) {
    const fs::path file = dir_ / "a" / "b" / plat::kSettingsFileName;
    // Neither "a" nor "b" exists yet. SQLite creates a database file but no folders, so Open has
    // to make both first.
    SqliteSettingsStore::Open(file)->SetInt("playerLevel", 5);
    EXPECT_EQ(SqliteSettingsStore::Open(file)->GetInt("playerLevel", 0), 5);
    EXPECT_THAT(ErrorLines(), ::testing::IsEmpty());
}

// A settings file that cannot be opened when the run starts, and can later.
struct LateFile {
    const char* name;
    bool hadProgress;  // the file held settings from an earlier run
    // block runs before the store under test opens, and unblock takes the obstacle away while that
    // store is still alive.
    std::function<void(const fs::path&)> block;
    std::function<void(const fs::path&)> unblock;
};

void PrintTo(const LateFile& late, std::ostream* out) { *out << late.name; }

// += on a path appends text without a separator, giving a sibling such as settings.db-wal; the /
// operator would name a child of the file.
fs::path Journal(const fs::path& file, const char* suffix) { return fs::path(file) += suffix; }

class LateSettingsFileTest : public SqliteSettingsStoreTest, public ::testing::WithParamInterface<LateFile> {
protected:
    // The "data" folder is not made beforehand, so a case can put a plain file in its place.
    fs::path LateFile() const { return dir_ / "data" / plat::kSettingsFileName; }
    void Prepare() const {
        if (GetParam().hadProgress) {
            auto store = SqliteSettingsStore::Open(LateFile());
            store->SetInt("kept", 7);
            store->SetInt("old", 1);
        }
        GetParam().block(LateFile());
        // Drained last, so the errors counted later come from the run under test and not from the
        // preparation.
        eng::Log::Drain();
    }
    static void WaitForTheNextAttempt() { std::this_thread::sleep_for(std::chrono::milliseconds(300)); }
};

TEST_P(LateSettingsFileTest, GetsEverythingSetMeanwhileOnceItOpens) {
    Prepare();
    auto store = SqliteSettingsStore::Open(LateFile());
    EXPECT_TRUE(store->SavesFail());
    EXPECT_EQ(store->GetInt("kept", 0), GetParam().hadProgress ? 7 : 0);  // the run starts from the file
    store->SetInt("playerLevel", 3);
    store->Begin();
    store->SetString("totalCoins", "900");
    store->DeleteKey("old");
    // Commit reports no failure although the file is still out of reach: the step is kept in
    // memory, and SavesFail tells that it is not saved.
    EXPECT_EQ(store->Commit(), std::nullopt);
    WaitForTheNextAttempt();
    // An attempt while the obstacle is still there. It must not log again, since a single error is
    // expected at the end.
    store->RetrySaving();
    EXPECT_TRUE(store->SavesFail());

    GetParam().unblock(LateFile());
    WaitForTheNextAttempt();
    store->RetrySaving();
    EXPECT_FALSE(store->SavesFail());
    const auto errors = ErrorLines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("cannot be used now"));
    EXPECT_EQ(StoredValue(LateFile(), "playerLevel"), "3");
    EXPECT_EQ(StoredValue(LateFile(), "totalCoins"), "900");
    // The deletion has to be carried out on the file too, or the "old" of the earlier run would
    // come back at the next start.
    EXPECT_EQ(StoredValue(LateFile(), "old"), std::nullopt);
    // This run never set "kept", so saving must add its changes to the file and not replace the
    // contents as a whole.
    EXPECT_EQ(StoredValue(LateFile(), "kept"), GetParam().hadProgress ? std::optional<std::string>("7") : std::nullopt);
    store->SetInt("playerLevel", 4);  // and from then on as usual
    EXPECT_EQ(StoredValue(LateFile(), "playerLevel"), "4");
}

TEST_P(LateSettingsFileTest, IsWrittenWhenItOpensAsTheRunCloses) {
    Prepare();
    auto store = SqliteSettingsStore::Open(LateFile());
    store->SetInt("playerLevel", 3);
    GetParam().unblock(LateFile());
    // There is no wait and no RetrySaving here: closing the store must make a last attempt by
    // itself.
    store.reset();
    EXPECT_EQ(StoredValue(LateFile(), "playerLevel"), "3");
}

// The first two cases block the folder or the file itself, so there can be no earlier settings. In
// the third a folder sits where the -wal journal belongs: the settings can still be read but not
// saved, which is why hadProgress is true.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LateSettingsFileTest,
    ::testing::Values(
        LateFile{"NoFolderCanBeMade", false, [](const fs::path& f) { WriteBytes(f.parent_path(), ""); },
                 [](const fs::path& f) { fs::remove(f.parent_path()); }},
        LateFile{"AFolderInItsPlace", false, [](const fs::path& f) { fs::create_directories(f); },
                 [](const fs::path& f) { fs::remove(f); }},
        LateFile{"ItsJournalCannotBeMade", true, [](const fs::path& f) { fs::create_directory(Journal(f, "-wal")); },
                 [](const fs::path& f) { fs::remove(Journal(f, "-wal")); }}),
    CaseNames<LateFile>(&LateFile::name));

TEST_F(SqliteSettingsStoreTest, AFileChangedElsewhereBeforeItOpensIsLeftAsItIs) {
    OpenStore()->SetInt("kept", 7);
    fs::create_directory(Journal(File(), "-wal"));
    eng::Log::Drain();
    // With a folder in the journal's place this store reads "kept" as 7 but cannot save.
    auto store = OpenStore();
    store->SetInt("playerLevel", 3);
    fs::remove(Journal(File(), "-wal"));
    // "kept" goes from 7 to 8 after the store has read it, so what the store started from no
    // longer matches the file.
    RunSql(File(), "UPDATE settings SET value = 8 WHERE key = 'kept'");

    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    store->RetrySaving();
    // The obstacle is gone, yet the store must still not write: its changes were made on top of
    // settings that the file no longer holds.
    EXPECT_TRUE(store->SavesFail());
    EXPECT_EQ(store->GetInt("playerLevel", 0), 3);
    store.reset();
    EXPECT_EQ(StoredValue(File(), "kept"), "8");
    EXPECT_EQ(StoredValue(File(), "playerLevel"), std::nullopt);
    const auto errors = ErrorLines();
    // The first error comes from the failed opening, the second from finding the file changed.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[1], HasSubstr("now holds other settings"));
}

TEST_F(SqliteSettingsStoreTest, AFolderThatCannotBeLockedKeepsTheRunInMemoryAndTheFileUntouched) {
    OpenStore()->SetInt("kept", 7);
    const std::string before = ReadBytes(File());
    fs::create_directory(dir_ / plat::DataFolderLock::kFileName);  // no lock can be had there
    auto lock = plat::DataFolderLock::Take(dir_);
    // Take still returns a lock object for a folder that cannot be locked, so it falls to the
    // store to notice this and stay in memory.
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<plat::DataFolderLock>>(lock));
    eng::Log::Drain();

    // std::move lets std::get yield the pointer as an rvalue; a unique_ptr cannot be copied, and
    // ownership of the lock goes to the store.
    auto store = SqliteSettingsStore::Open(File(), std::get<std::unique_ptr<plat::DataFolderLock>>(std::move(lock)));
    EXPECT_TRUE(store->SavesFail());
    EXPECT_EQ(store->GetInt("kept", 0), 7);
    store->SetInt("playerLevel", 3);
    EXPECT_EQ(store->GetInt("playerLevel", 0), 3);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    store->RetrySaving();
    store.reset();

    // Compared after both the retry and the closing, as each was a chance to write. A journal
    // beside the file would also betray an attempt.
    EXPECT_EQ(ReadBytes(File()), before);
    EXPECT_FALSE(fs::exists(Journal(File(), "-wal")));
    EXPECT_THAT(ErrorLines(), ::testing::ElementsAre(HasSubstr("cannot be locked")));
}

}  // namespace
