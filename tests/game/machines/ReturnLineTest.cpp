// The return the pay table states: of best play on the single-hand table at
// its bet level, and of the multi modes under their own rules, worked out
// over the frames after a game opens.
#include <gtest/gtest.h>

#include "game/machines/PayTable.h"
#include "game/machines/MachineMultiPlay.h"
#include "game/machines/MachineMultiStrike.h"
#include "game/machines/MultiTableFixture.h"

namespace {

TEST_F(TableFixture, PayTableShowsTheReturnOfBestPlayAtTheCurrentBetLevel) {
    Open();
    EXPECT_EQ(TextOf("MachineNormalPlay/txtReturn"), "Return with best play: 98.37 %");
    // Four steps take the bet level from 1 to 5. The return rises because a royal flush pays 4,000
    // credits at level 5, not five times 250.
    for (int step = 0; step < 4; ++step) ctrl->OnBtnNextBetId();
    ASSERT_EQ(ctrl->curBetId, 5);
    EXPECT_EQ(TextOf("MachineNormalPlay/txtReturn"), "Return with best play: 99.54 %");
}

// The base class depends on the template parameter, so its members are reached through this->;
// without it the names would not be found.
template <class Machine>
class ModeReturnLine : public MultiTableFixture<Machine> {
protected:
    // FramesUntilWorkedOut waits for the line to differ from this text, so it must match the
    // table's waiting text exactly, ellipsis included.
    static constexpr const char* kWaiting = "Return in this mode: \u2026";

    // Opens the game with its pays panel and no frame in between: nothing is worked out yet.
    void OpenWithPays(LevelScene game, PlayMode mode) {
        // Must name the root object of the machine being opened, since Line looks up the text by
        // this path.
        path_ = mode == PlayMode::MultiPlay ? "MachineMultiPlay" : "MachineMultiStrike";
        this->ctrl->ResetMachine(game, mode);
        this->multi->payTable->ShowPanel(true);
        this->Frames(1);
    }
    std::string Line() { return this->TextOf(path_ + "/txtReturn"); }
    int FramesUntilWorkedOut() {
        // Allows 3,000 frames instead of the usual 600, as the work is spread thinly over them.
        return this->FramesUntil([&] { return Line() != kWaiting; }, 3000);
    }

    std::string path_;
};

using MultiPlayReturn = ModeReturnLine<MachineMultiPlay>;

TEST_F(MultiPlayReturn, AGameWithoutWildCardsShowsItsExactReturnForTheHandsInPlay) {
    OpenWithPays(LevelScene::MULTIPLAY_JACKES_OR_BETTER, PlayMode::MultiPlay);
    EXPECT_EQ(Line(), kWaiting) << "worked out over the frames, not in the frame that opens the game";
    // Rejects two failures at once: -1 when the limit runs out, and 1 when the figure is ready on
    // the very first frame.
    ASSERT_GT(FramesUntilWorkedOut(), 1);
    EXPECT_EQ(Line(), "Return in this mode: 79.6 %");
    EXPECT_EQ(TextOf("MachineMultiPlay/txtReturnRules"),
              "Lower than one hand: an extra hand that wins is dealt again 1 time in 2.");
    // The return depends on the number of hands. One frame is enough for the new figure, with no
    // second wait.
    multi->OnBtnHands(5);
    Frames(1);
    EXPECT_EQ(Line(), "Return in this mode: 82.9 %");
}

TEST_F(MultiPlayReturn, AWildGameShowsASimulatedFigureThatSharpensWhileThePanelIsOpen) {
    OpenWithPays(LevelScene::MULTIPLAY_DEUCES_WILD, PlayMode::MultiPlay);
    ASSERT_GT(FramesUntilWorkedOut(), 1);
    // Kept as a copy, because the line is read again after more rounds have been simulated.
    const std::string first = Line();
    EXPECT_TRUE(first.starts_with("Return in this mode: about ")) << first;
    EXPECT_NE(first.find(" (very likely between "), std::string::npos) << first;
    EXPECT_EQ(TextOf("MachineMultiPlay/txtReturnRules"),
              "Lower than one hand: a wild card is set aside 1 time in 3, and an extra hand that wins is dealt again "
              "1 time in 2.");
    // The simulation goes on after its first figure, so a second's worth of frames must change the
    // text.
    Frames(60);
    EXPECT_NE(Line(), first) << "more rounds narrow the range";
}

using MultiStrikeReturn = ModeReturnLine<MachineMultiStrike>;

TEST_F(MultiStrikeReturn, AFairlyDealtLadderShowsItsExactReturnWithoutARange) {
    OpenWithPays(LevelScene::MULTISTRIKE_JACKES_OR_BETTER, PlayMode::MultiStrike);
    ASSERT_GT(FramesUntilWorkedOut(), 1);
    // An exact figure has neither "about" nor a range, and it may exceed 100 %.
    EXPECT_EQ(Line(), "Return in this mode: 104.0 %");
    EXPECT_EQ(TextOf("MachineMultiStrike/txtReturnRules"),
              "No rule of this machine lowers the odds; the ladder doubles each level's pays.");
}

}  // namespace
