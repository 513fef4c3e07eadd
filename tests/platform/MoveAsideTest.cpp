/*
 * Checks that a file is moved to a name made of its own path and a UTC time, with a number added
 * when that name is taken. The time is an argument, so the tests can expect exact names.
 */
#include "platform/sqlite/MoveAside.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace {
namespace fs = std::filesystem;
using namespace std::chrono;

// 21:15:07 UTC on 22 December 2026, which the names show as 20261222T211507Z.
const system_clock::time_point kWhen = sys_days{2026y / 12 / 22} + 21h + 15min + 7s;

TEST(MoveAsideTest, NamesTheFileAfterTheUtcTime) {
    EXPECT_EQ(plat::AsideName("/data/settings.db", kWhen), fs::path("/data/settings.db.corrupt-20261222T211507Z"));
}

TEST(MoveAsideTest, KeepsEveryCopyMovedAsideWithinTheSameSecond) {
    const testsupport::TempFolder folder("vp-aside");
    const fs::path& dir = folder.path();
    const fs::path file = dir / "settings.db";

    std::vector<fs::path> moved;
    for (const char* content : {"first", "second", "third"}) {
        // The stream is a temporary and closes at the end of this statement, so the content is
        // written before the file is moved.
        std::ofstream(file) << content;
        std::error_code error;
        moved.push_back(plat::MoveAside(file, kWhen, error));
        ASSERT_FALSE(error) << error.message();
    }

    EXPECT_EQ(moved[0].filename(), "settings.db.corrupt-20261222T211507Z");
    EXPECT_EQ(moved[1].filename(), "settings.db.corrupt-20261222T211507Z-2");
    EXPECT_EQ(moved[2].filename(), "settings.db.corrupt-20261222T211507Z-3");
    EXPECT_FALSE(fs::exists(file));
    // The middle copy still has its own content, so the third move did not replace it.
    std::ifstream second(moved[1]);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(second), {}), "second");
}

}  // namespace
