// One data folder as the program uses it: one copy at a time, a folder whose
// settings cannot be kept, and a disk that is full when the game starts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <variant>

#include "ProgramRun.h"
#include "app/SettingsLocation.h"
#include "support/TempFolder.h"

namespace {
namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Each test gets a temporary folder with its script at the top and the program's own files in a
// data folder below, so the two do not mix.
class DataFolder : public ::testing::Test {
protected:
    ProgramRun RunScript(const std::string& text) {
        const std::string script = (dir_ / "run.vps").string();
        // The unnamed stream closes at the end of the statement, so the script is complete on disk
        // before the program opens it.
        std::ofstream(script) << text;
        return ProgramRun::Of({"--headless", "--script", script, "--data-dir", (dir_ / "data").string()});
    }

    testsupport::TempFolder folder_{"vp-data"};
    // Members are set up in the order they are declared, and this one reads folder_, so it has to
    // stay below it.
    const fs::path dir_ = folder_.path();
};

TEST_F(DataFolder, ASecondCopySaysSoInOneLineAndStopsWithoutTouchingIt) {
    ASSERT_EQ(RunScript("set playerLevel int 4\n").status, 0);
    // The test holds the lock itself and so plays the first copy. The result is either the lock or
    // a text.
    auto held = LockDataFolder(dir_ / "data");
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<plat::DataFolderLock>>(held));

    const ProgramRun second = RunScript("set playerLevel int 9\n");
    EXPECT_EQ(second.status, 2);
    EXPECT_EQ(second.err, "Another copy of the game is using the data folder " + (dir_ / "data").string() +
                              "; close it first.\n");

    // Assigning the text destroys the pointer and the lock with it. The next run still reads level
    // 4, so the refused copy stored nothing of its 9.
    held = std::string();  // the first copy ends
    const ProgramRun after = RunScript("expect-settings playerLevel 4\n");
    EXPECT_EQ(after.status, 0) << after.err;
}

TEST_F(DataFolder, SettingsThatCannotBeKeptShowOneMiniTipAndPlayGoesOn) {
    fs::create_directories(dir_ / "data" / "settings.db");  // a folder where the file should be
    const ProgramRun run = RunScript(
        "start\nwait 2\n"
        "expect txtMiniTip text PROGRESS CANNOT BE SAVED\n"
        "expect miniTipPanel active 1\n"
        "wait 5\nexpect miniTipPanel active 0\n"
        "expect-state screen main\n"
        "expect-log \"settings.db cannot be used\"\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::is_directory(dir_ / "data" / "settings.db"));
}

TEST_F(DataFolder, AFolderThatCannotBeLockedRunsInMemoryAndNeverWritesTheFile) {
    ASSERT_EQ(RunScript("set playerLevel int 4\n").status, 0);
    fs::remove(dir_ / "data" / "settings.lock");
    fs::create_directory(dir_ / "data" / "settings.lock");  // no lock can be taken on a folder
    // The stored 4 can still be read, but the 9 stays in memory: the last run, with the folder out
    // of the way, finds 4 again.
    const ProgramRun run = RunScript(
        "expect-settings playerLevel 4\nset playerLevel int 9\nstart\nwait 2\n"
        "expect txtMiniTip text PROGRESS CANNOT BE SAVED\nexpect-log \"the data folder cannot be locked\"\n");
    EXPECT_EQ(run.status, 0) << run.err;

    fs::remove(dir_ / "data" / "settings.lock");
    const ProgramRun after = RunScript("expect-settings playerLevel 4\n");
    EXPECT_EQ(after.status, 0) << after.err;
}

// A run whose script comes in two parts, with something done to the machine between them.
class SteppedRun {
public:
    SteppedRun(const fs::path& dataDir, const fs::path& out) : out_(out) {
        // The script comes from standard input, so lines can be sent while the program runs. popen
        // gives a pipe in one direction, so the output goes to a file that Printed reads back.
        const std::string command = std::string("'") + VPOKER_BINARY + "' --headless --script /dev/stdin --data-dir '" +
                                    dataDir.string() + "' >'" + out.string() + "' 2>&1";
        lines_ = popen(command.c_str(), "w");
    }
    // Sends the lines, then waits until the run has printed `shown`.
    bool Send(const std::string& lines, const std::string& shown) {
        // Without the flush the lines could sit in this process's buffer while the loop below
        // waits for an answer to them.
        if (!lines_ || std::fputs(lines.c_str(), lines_) < 0 || std::fflush(lines_) != 0) return false;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(5);
        while (Printed().find(shown) == std::string::npos) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }
    // Sends the last lines; the run's exit status.
    int Finish(const std::string& lines) {
        // Needs a run that is still open. pclose ends the input, waits for the program and gives
        // its raw status; clearing lines_ keeps the destructor from closing it again. A run killed
        // by a signal gives -1.
        std::fputs(lines.c_str(), lines_);
        const int raw = pclose(lines_);
        lines_ = nullptr;
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    std::string Printed() const {
        std::ifstream in(out_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    ~SteppedRun() {
        if (lines_) pclose(lines_);
    }

private:
    fs::path out_;
    FILE* lines_ = nullptr;
};

// Fills what is left of the disk mounted at `dir`: its bytes, and its files when it has few.
void FillDisk(const fs::path& dir) {
    std::ofstream filler(dir / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    // Flushing after each block makes a full disk show up as a failed write, which ends the loop.
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
    // Creating empty files stops at the first failure, as with the 50 inodes of NoFileLeft, or
    // after 100 where their number is no limit.
    for (int n = 0; n < 100 && std::ofstream(dir / ("filler" + std::to_string(n))); ++n) {
    }
}

void FreeDisk(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind("filler", 0) == 0) fs::remove(entry.path());
}

struct FullDisk {
    const char* name;
    const char* mountOptions;
    std::string earlierRun;  // what the data folder held before the disk filled up
    // A new folder gives 20000 + 2000 = 22000, the earlier progress 55555 + 2000 = 57555.
    std::string coins;       // after the run's timed collect of 2,000
};

void PrintTo(const FullDisk& disk, std::ostream* out) { *out << disk.name; }

class FullDiskAtStart : public DataFolder, public ::testing::WithParamInterface<FullDisk> {
protected:
    void SetUp() override {
        DataFolder::SetUp();
        disk_ = dir_ / "disk";
        fs::create_directory(disk_);
        // TearDown still runs after a skip, so mounted_ has to tell it whether there is a disk to
        // unmount.
        if (mount("tmpfs", disk_.c_str(), "tmpfs", 0, GetParam().mountOptions) != 0) GTEST_SKIP() << "mounting a small disk needs root";
        mounted_ = true;
    }
    void TearDown() override {
        // Has to happen before folder_ is destroyed, since a folder with a disk mounted on it
        // cannot be removed.
        if (mounted_) umount(disk_.c_str());
        DataFolder::TearDown();
    }
    ProgramRun RunOnDisk(const std::string& text) {
        const std::string script = (dir_ / "disk-run.vps").string();
        std::ofstream(script) << text;
        return ProgramRun::Of({"--headless", "--script", script, "--data-dir", (disk_ / "data").string()});
    }

    fs::path disk_;
    bool mounted_ = false;
};

TEST_P(FullDiskAtStart, LosesNothingTheRunEarnedOnceSpaceIsFreed) {
    if (!GetParam().earlierRun.empty()) {
        ASSERT_EQ(RunOnDisk(GetParam().earlierRun).status, 0);
    }
    FillDisk(disk_);

    // The output file lies outside the small disk, or the run could not print once that is full.
    SteppedRun run(disk_ / "data", dir_ / "stepped.out");
    // The print is the last line sent, so its text in the output tells that the coins were
    // collected while the disk was still full.
    ASSERT_TRUE(run.Send("clock 2026-12-14 10:00:00\nstart\nwait 2\n"
                         "expect txtMiniTip text PROGRESS CANNOT BE SAVED\n"
                         "tap UITimeCollect/btnCollect\nwait 1\nexpect-state coins " + GetParam().coins +
                             "\nprint txtMiniTip\n",
                         "PROGRESS CANNOT BE SAVED"))
        << run.Printed();
    FreeDisk(disk_);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the store tries again on a later frame
    // Has to come before the next run, which would otherwise find the folder in use by this copy.
    EXPECT_EQ(run.Finish("wait 1\nexpect-log \"opened; everything is saved\"\n"), 0) << run.Printed();

    // A new process gets the coins from the disk, so finding them proves that they were written
    // after space was freed.
    const ProgramRun next = RunOnDisk("clock 2026-12-14 10:01:00\nstart\nwait 2\nexpect-state coins " +
                                      GetParam().coins + "\nexpect-state collectCount 1\n");
    EXPECT_EQ(next.status, 0) << next.err;
}

INSTANTIATE_TEST_SUITE_P(Kinds, FullDiskAtStart,
                         ::testing::Values(FullDisk{"FirstRun", "size=200k", "", "22000"},
                                           FullDisk{"EarlierProgress", "size=200k", "set totalCoins text 55555\n", "57555"},
                                           // No file can be made at all, not even the folder's lock.
                                           FullDisk{"NoFileLeft", "size=200k,nr_inodes=50", "", "22000"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
