#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CaseNames.h"
#include "KilledRun.h"
#include "ProgramRun.h"

namespace {

// A round played up to a moment between its charge and its end, where the program is killed.
struct KilledRound {
    const char* name;
    const char* mode;
    std::string play;  // from the lobby's main screen to the moment of the kill
    bool drawPressed;  // killed while the draw's cards turn
    bool drawEnds;     // a draw ends the round: no ladder goes on
};

const char* const kOpenNormal = "tap btnNormalPlay\nwait 1.5\ntap objNormalPlayBG/JACKS_OR_BETTER\nwait 3\n";
const char* const kOpenStrike = "tap btnMultiStrike\nwait 1.5\ntap objMultiStrikeBG/MULTISTRIKE_JACKES_OR_BETTER\nwait 3\n";

const KilledRound kRounds[] = {
    {"SingleHandAtBet2", "NormalPlay",
     std::string(kOpenNormal) + "tap MachineNormalPlay/btnNextBetId\ntap MachineNormalPlay/btnDeal\nwait 0.6\n"
                                "tap MachineNormalPlay/cards_1\ntap MachineNormalPlay/cards_3\n",
     false, true},
    {"FiveHands", "MultiPlay",
     "tap btnMultiPlay\nwait 1.5\ntap objMultiPlayBG/MULTIPLAY_JACKES_OR_BETTER\nwait 3\n"
     "tap MachineMultiPlay/btnHands\ntap MachineMultiPlay/btnDeal\nwait 0.6\nkey 1\nkey 5\n",
     false, true},
    // Two forced full houses take the ladder to its third level, with 700 + 2 x 700 won below it;
    // a free pass turning up on the way takes a while, so each level has time to be dealt.
    {"StrikeThirdLevel", "MultiStrike",
     std::string(kOpenStrike) + "force A A A K K\ntap MachineMultiStrike/btnDeal\nwait 2\ntap MachineMultiStrike/btnDeal\n"
                                "wait 4\ntap MachineMultiStrike/btnDeal\nwait 4\nforce off\nkey 2\nexpect-state strike 2\n"
                                "expect-state strikeWin 2100\n",
     false, false},
    // Killed in the pause before the next level's deal: the next start deals it.
    {"StrikeBetweenLevels", "MultiStrike",
     std::string(kOpenStrike) + "force A A A K K\ntap MachineMultiStrike/btnDeal\nwait 2\ntap MachineMultiStrike/btnDeal\n"
                                "wait 0.7\nexpect-state dealState Draw\nexpect-state strike 1\n",
     false, false},
    {"SingleHandDrawing", "NormalPlay",
     std::string(kOpenNormal) + "tap MachineNormalPlay/btnDeal\nwait 0.6\nkey 4\ntap MachineNormalPlay/btnDeal\nframes 2\n",
     true, true},
};

class RoundKill : public ::testing::TestWithParam<KilledRound> {};

// The next start opens the same table with the same round waiting, paid once
// and never refunded; the draw it then makes ends the round.
TEST_P(RoundKill, TheSameRoundWaitsAtTheNextStart) {
    const KilledRound& round = GetParam();
    const std::string tag = round.name;
    const auto dir = ProgramRun::Folder() / ("round_kill_" + tag);
    std::filesystem::remove_all(dir);
    const auto marker = dir / "killed_here.png";
    const std::string play = "start\nwait 6\n" + round.play + "state\nsettings roundInPlay\nscreenshot " + marker.string() + "\n";
    const KilledRun killed = KilledRun::AtMarker({"--headless", "--dev", "--data-dir", dir.string()}, play, marker);
    ASSERT_TRUE(killed.killed) << killed.out;

    const std::string stored = killed.Last("roundInPlay");
    ASSERT_FALSE(stored.empty()) << killed.out;
    std::string check = "start\nwait 4\nexpect-state screen table\nexpect-state mode " + std::string(round.mode) +
                        "\nexpect-state coins " + killed.Last("coins") + "\nexpect-state curBetId " + killed.Last("curBetId") +
                        "\nexpect-state hands " + killed.Last("hands") + "\nexpect-state strike " + killed.Last("strike") +
                        "\nexpect-state strikeWin " + killed.Last("strikeWin") + "\n";
    if (round.drawPressed) {
        // The draw was fixed at the press: the same cards come up, and the round is paid and over.
        const std::size_t from = stored.find("drawn=") + 6;
        check += "expect-state dealState Idle\nexpect-state hand " + stored.substr(from, stored.find(';', from) - from) +
                 "\nexpect-settings roundInPlay absent\n";
    } else if (killed.Last("dealState") != "WaitDraw") {
        check += "expect-state dealState WaitDraw\n";
    } else {
        check += "expect-state dealState WaitDraw\nexpect-state hand " + killed.Last("hand") + "\nexpect-state held " +
                 killed.Last("held") + "\n";
        if (round.drawEnds) check += "key Return\nwait 3\nexpect-state dealState Idle\nexpect-settings roundInPlay absent\n";
    }
    const std::string script = ProgramRun::Script("vpoker_round_check_" + tag + ".vps", check);
    const ProgramRun run = ProgramRun::Of({"--headless", "--script", script, "--data-dir", dir.string()});
    EXPECT_EQ(run.status, 0) << run.out << run.err << "\nkilled with:\n" << stored;
}

INSTANTIATE_TEST_SUITE_P(Modes, RoundKill, ::testing::ValuesIn(kRounds), CaseNames<KilledRound>(&KilledRound::name));

}  // namespace
