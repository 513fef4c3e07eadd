#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ProgramRun.h"

using ::testing::HasSubstr;

namespace {

std::string ReadSource(const std::string& relative) {
    std::ifstream in(std::string(VPOKER_SOURCE_DIR) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// `help` prints the table the driver runs from, game commands included once
// the lobby is up; the guide must describe each, usage as printed.
TEST(DriverDocs, TheGuideDescribesEveryCommandHelpLists) {
    const std::string guide = ReadSource("docs/driver.md");
    ASSERT_FALSE(guide.empty()) << "docs/driver.md is missing";
    const std::string script = ProgramRun::Script("help.vps", "start\nwait 3\nhelp\n");
    const ProgramRun run = ProgramRun::Of({"--headless", "--dev", "--script", script});
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        const std::string usage = line.substr(0, line.find("  "));
        EXPECT_THAT(guide, HasSubstr("`" + usage + "`")) << "not in docs/driver.md: " << line;
    }
    EXPECT_THAT(run.out, HasSubstr("\nforce "));
}

}  // namespace
