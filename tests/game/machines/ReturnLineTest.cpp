// The return the pay table states: of best play on the single-hand table at
// its bet level, and of the multi modes under their own rules.
#include <gtest/gtest.h>

#include "game/cards/PayTable.h"
#include "game/machines/MachineMultiPlay.h"
#include "game/machines/MachineMultiStrike.h"
#include "game/machines/MultiTableFixture.h"

namespace {

TEST_F(TableFixture, PayTableShowsTheReturnOfBestPlayAtTheCurrentBetLevel) {
    Open();
    EXPECT_EQ(TextOf("MachineNormalPlay/txtReturn"), "Return with best play: 98.37 %");
    // Four steps from bet level 1 to 5. The stated return changes with the bet level, so the line
    // has to be rewritten along the way.
    for (int step = 0; step < 4; ++step) ctrl->OnBtnNextBetId();
    ASSERT_EQ(ctrl->curBetId, 5);
    EXPECT_EQ(TextOf("MachineNormalPlay/txtReturn"), "Return with best play: 99.54 %");
}

using MultiPlayReturn = MultiTableFixture<MachineMultiPlay>;

// The full text cannot be compared, as the estimate moves while the panel is open. The test checks
// its fixed opening and the interval mark, then that the text differs after 60 more frames.
TEST_F(MultiPlayReturn, EstimateSharpensWhileThePanelIsOpenAndNamesTheRulesThatLowerIt) {
    OpenGame(LevelScene::MULTIPLAY_DEUCES_WILD, PlayMode::MultiPlay);
    multi->payTable->ShowPanel(true);
    Frames(1);
    const std::string first = TextOf("MachineMultiPlay/txtReturn");
    // Fatal, since the later comparison means nothing without an estimate to start from.
    ASSERT_TRUE(first.starts_with("Return in this mode: about ")) << first;
    EXPECT_NE(first.find("(95 %: "), std::string::npos) << first;
    EXPECT_EQ(TextOf("MachineMultiPlay/txtReturnRules"),
              "Lower than one hand: a wild card is set aside 1 time in 3, and an extra hand that wins is dealt again "
              "1 time in 2.");
    Frames(60);
    EXPECT_NE(TextOf("MachineMultiPlay/txtReturn"), first) << "more rounds narrow the interval";
}

using MultiStrikeReturn = MultiTableFixture<MachineMultiStrike>;

// Here the whole text is compared, so an added interval would fail the test. The figure must be
// ready two frames after the panel opens.
TEST_F(MultiStrikeReturn, AFairlyDealtLadderShowsItsExactReturnWithoutAnInterval) {
    OpenGame(LevelScene::MULTISTRIKE_JACKES_OR_BETTER, PlayMode::MultiStrike);
    multi->payTable->ShowPanel(true);
    Frames(2);
    EXPECT_EQ(TextOf("MachineMultiStrike/txtReturn"), "Return in this mode: about 102.0 %");
    EXPECT_EQ(TextOf("MachineMultiStrike/txtReturnRules"),
              "No rule of this machine lowers the odds; the ladder doubles each level's pays.");
}

}  // namespace
