/*
 * Checks the hold hint and the trainer's tip against one known hand, a pair of jacks, whose best
 * hold is plain. Set-up opens a game, runs frames until its strategy tables are ready, deals, and
 * then swaps the known cards in. The tests tap the hint button or draw a poor hold and read the
 * panel, marks, tip and recorded cost. Two of them first throw the tables back to unbuilt, to see
 * that the hint and the cost wait for them and catch up.
 */
#include "game/machines/HoldHint.h"

#include <gtest/gtest.h>

#include "game/machines/EvalTable.h"
#include "game/machines/TableFixture.h"
#include "game/machines/TableStrategy.h"
#include "game/presentation/UISettingPanel.h"
#include "game/progress/PlayStats.h"

namespace {

class HoldHintRound : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        Open();
        WaitForTables();
        DealJacks();
    }

    // The game's tables are built a slice a frame from the moment it opens.
    void WaitForTables() {
        for (int frame = 0; frame < 3000 && !TableStrategy::Ready(ctrl->curLevel, 5); ++frame) Frames(1);
        // The loop also ends at its frame limit, so readiness is checked again here. A fatal
        // failure leaves this helper but not the test that called it.
        ASSERT_NE(TableStrategy::Ready(ctrl->curLevel, 5), nullptr);
    }
    // As if the game had only just opened: its tables are built again from nothing.
    void BuildTablesAgain() {
        // Preparing another game first makes the second call start afresh instead of finding this
        // game's tables already built.
        TableStrategy::Prepare(*ctrl->payTable, LevelScene::BONUS_POKER, PlayMode::NormalPlay);
        TableStrategy::Prepare(*ctrl->payTable, ctrl->curLevel, PlayMode::NormalPlay);
        ASSERT_EQ(TableStrategy::Ready(ctrl->curLevel, 5), nullptr);
    }

    // A pair of jacks with three low cards of three suits: hold the jacks.
    void DealJacks() {
        // The real deal comes first because it brings the controller to the point where holds are
        // taken; the faces are replaced afterwards, or the deal would overwrite them.
        DealAndWait();
        const std::vector<CardPtr> hand = EvalTable::Hand("Js Jh 4s 7c 9d");
        for (int i = 0; i < 5; ++i) Card(i).ResetCard(hand[static_cast<std::size_t>(i)], false);
    }

    bool MarkShown(int i) { return Object("MachineNormalPlay/objHintMarks_" + std::to_string(i)).activeSelf(); }
    // std::stod throws on text that does not start with a number, so this is for rows already
    // filled in, not for a panel still waiting.
    double Value(int row) { return std::stod(TextOf("MachineNormalPlay/txtValues_" + std::to_string(row))); }
    bool TipShown() { return Object("miniTipPanel").activeSelf(); }
};

TEST_F(HoldHintRound, MarksTheBestHoldAndListsFiveHoldsWithoutHoldingAny) {
    EXPECT_FALSE(Object("MachineNormalPlay/objHintPanel").activeSelf());
    ASSERT_TRUE(Interactable("MachineNormalPlay/btnHint"));
    TapOn("MachineNormalPlay/btnHint");

    EXPECT_TRUE(Object("MachineNormalPlay/objHintPanel").activeSelf());
    EXPECT_EQ(Held(), "0 0 0 0 0");
    EXPECT_EQ(TextOf("MachineNormalPlay/txtHolds_0"), "J\u2660  J\u2665");
    EXPECT_NEAR(Value(0), 1.537, 0.0005);
    // Rows run from best to worst, and equal values may stand side by side.
    for (int row = 1; row < HoldHint::kListedHolds; ++row) EXPECT_LE(Value(row), Value(row - 1));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(MarkShown(i), i < 2) << i;

    TapOn("MachineNormalPlay/btnHint");
    EXPECT_FALSE(Object("MachineNormalPlay/objHintPanel").activeSelf());
    EXPECT_FALSE(MarkShown(0));
}

TEST_F(HoldHintRound, WaitsWithoutBlockingWhileTheTablesAreBuiltAndThenFillsIn) {
    BuildTablesAgain();
    TapOn("MachineNormalPlay/btnHint");
    EXPECT_TRUE(Object("MachineNormalPlay/objHintPanel").activeSelf());
    EXPECT_EQ(TextOf("MachineNormalPlay/txtHolds_0"), HoldHint::kWaiting);
    EXPECT_FALSE(MarkShown(0));
    WaitForTables();
    // One more frame lets the open panel notice that the tables are ready.
    Frames(1);
    EXPECT_EQ(TextOf("MachineNormalPlay/txtHolds_0"), "J\u2660  J\u2665");
    EXPECT_TRUE(MarkShown(0));
    EXPECT_NEAR(Value(0), 1.537, 0.0005);
}

TEST_F(HoldHintRound, AHoldDrawnBeforeTheTablesAreBuiltIsValuedOnceTheyAre) {
    BuildTablesAgain();
    TapOn("MachineNormalPlay/cards_2");  // the 4 alone, not the jacks
    ctrl->OnBtnDeal();
    EXPECT_EQ(PlayStats::Of(LevelScene::JACKS_OR_BETTER).holdCostCents, 0) << "not valued yet";
    RunSeconds(1.0);
    WaitForTables();
    Frames(1);
    // The 4 alone gives up about 1.1 credits: at 100 coins a credit that is 110 coins, or 11,000
    // cents, inside the bounds of 10,000 and 13,000.
    const std::int64_t cents = PlayStats::Of(LevelScene::JACKS_OR_BETTER).holdCostCents;
    EXPECT_GT(cents, 100 * 100) << "about 1.1 credits of 100 coins";
    EXPECT_LT(cents, 100 * 130);
}

TEST_F(HoldHintRound, GoesAwayAtTheDrawAndIsOffUntilTheNextHandIsDealt) {
    TapOn("MachineNormalPlay/btnHint");
    // The hint is left open on purpose, so that the draw has to close it.
    DrawAndWait();
    EXPECT_FALSE(Object("MachineNormalPlay/objHintPanel").activeSelf());
    EXPECT_FALSE(MarkShown(0));
    EXPECT_FALSE(Interactable("MachineNormalPlay/btnHint"));
    DealAndWait();
    EXPECT_TRUE(Interactable("MachineNormalPlay/btnHint"));
}

TEST_F(HoldHintRound, TrainerNamesTheCostOfAWorseHoldOnlyWhenSwitchedOn) {
    struct Case {
        bool trainer;
        std::vector<int> held;
        bool tip;
    };
    const Case cases[] = {
        {false, {2}, false},   // trainer off: the round just goes on
        {true, {0, 1}, false}, // the best hold needs no tip
        {true, {2}, true},     // keeping the 4 gives up most of the jacks' value
    };
    for (const Case& c : cases) {
        store->SetInt(UISettingPanel::kTrainerKey, c.trainer ? 1 : -1);
        // Hidden before each case, so a tip left by an earlier one cannot be taken for this one's.
        Object("miniTipPanel").SetActive(false);
        for (int i : c.held) TapOn("MachineNormalPlay/cards_" + std::to_string(i));
        DrawAndWait();
        EXPECT_EQ(TipShown(), c.tip) << c.trainer << " " << c.held.size();
        if (c.tip) {
            // Matches just the leading digit of the loss, which is a little over 1, so the test
            // does not depend on the decimals.
            EXPECT_NE(TextOf("miniTipPanel").find("YOU GAVE UP 1"), std::string::npos) << TextOf("miniTipPanel");
        }
        EXPECT_EQ(ctrl->dealState, DealState::Idle);
        // Each case ends by dealing the jacks again, as the next expects a hand waiting for its
        // holds.
        DealJacks();
    }
}

}  // namespace
