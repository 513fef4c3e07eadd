// One data folder as the program uses it: one copy at a time, and a folder
// whose settings cannot be kept.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <variant>

#include "ProgramRun.h"
#include "app/SettingsLocation.h"

namespace {
namespace fs = std::filesystem;
using ::testing::HasSubstr;

class DataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vp-data-XXXXXX").string();
        // mkdtemp creates the folder and writes its real name over the X's in pattern, so dir_ can
        // be set only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The script lies beside the data folder, not in it, so the data folder holds nothing the
    // test's script file put there.
    ProgramRun RunScript(const std::string& text) {
        const std::string script = (dir_ / "run.vps").string();
        std::ofstream(script) << text;
        return ProgramRun::Of({"--headless", "--script", script, "--data-dir", (dir_ / "data").string()});
    }

    fs::path dir_;
};

TEST_F(DataFolder, ASecondCopySaysSoInOneLineAndStopsWithoutTouchingIt) {
    ASSERT_EQ(RunScript("set playerLevel int 4\n").status, 0);
    // The first run has ended, so the test itself now plays the first copy by holding the lock.
    auto held = LockDataFolder(dir_ / "data");
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<plat::DataFolderLock>>(held));

    const ProgramRun second = RunScript("set playerLevel int 9\n");
    EXPECT_EQ(second.status, 2);
    EXPECT_EQ(second.err, "Another copy of the game is using the data folder " + (dir_ / "data").string() +
                              "; close it first.\n");

    // Assigning a string to the variant destroys the lock it held. The 4 read next shows that the
    // refused run never stored its 9.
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
    // The program must leave the obstacle as it found it, not replace it with a file.
    EXPECT_TRUE(fs::is_directory(dir_ / "data" / "settings.db"));
}

}  // namespace
