// Stored values the game reads as something else than they hold: each is
// named in one error line, however often the game reads it, and play goes on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramRun.h"

namespace {

struct OddValue {
    const char* set;   // the script line that stores it
    const char* line;  // the one line that names it
};

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(StoredValueLines, EachOddValueIsNamedOnceAndPlayGoesOn) {
    const std::vector<OddValue> odd{
        {"set isNoAd int 7", "Settings: isNoAd = 7 is not 0 or 1; using 0"},
        {"set IsRated text on", "Settings: IsRated = \"on\" is not 0 or 1; using 0"},
        {"set popupHotWeekend text 1",
         "Settings: popupHotWeekend = \"1\" is not read: this offer has no marker and is made on each of its days"},
        {"set popupHappyHour text off",
         "Settings: popupHappyHour = \"off\" is not read: this offer has no marker and is made on each of its days"},
        {"set popupSuper text 1", "Settings: popupSuper = \"1\" is not an int; using 0"},
        {"set LastTime int 5", "Settings: LastTime = 5 is not a text; using now, as on a first run"},
        {"set simulatedStorePending int 3", "Settings: simulatedStorePending = 3 is not a text; using no pending purchase"},
        {"set DEUCES_WILD text many", "Settings: DEUCES_WILD = \"many\" is not an int; using 0"},
    };
    std::string script;
    for (const OddValue& value : odd) script += std::string(value.set) + "\n";
    // Reads again and again: the state readout, a table entered and left, a delivered pack.
    script += "ads fill on\nstart\nwait 3\nstate\nstate\ntap btnNormalPlay\nwait 1\ntap btnBack\nwait 1\n"
              "deliver kp_coin1\nframes 2\nstate\nexpect-state isNoAd 0\nexpect-state isRated 0\nlog\n";
    const auto dir = ProgramRun::Folder() / "odd_values";
    std::filesystem::remove_all(dir);
    const ProgramRun run = ProgramRun::Of({"--headless", "--script", ProgramRun::Script("odd_values.vps", script),
                                           "--data-dir", dir.string()});
    std::filesystem::remove_all(dir);
    ASSERT_EQ(run.status, 0) << run.err;
    for (const OddValue& value : odd) EXPECT_EQ(Count(run.out, value.line), 1u) << value.line << "\n" << run.out;
}

}  // namespace
