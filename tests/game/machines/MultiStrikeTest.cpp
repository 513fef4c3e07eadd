/*
 * Plays the four-level ladder, where a win leads to the next level and a loss ends the round. The
 * price of four bets is taken at the first deal; level k multiplies its win by 2 to the power k
 * and adds it to winCoins, which reaches the player's coins when the ladder ends or the table is
 * left. After a win the next level deals itself, so a test presses the button once to start and
 * once for each draw. A pending free pass, isNextFree, turns a loss into a step up.
 */
#include "game/machines/MachineMultiStrike.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiRaycast.h"
#include "game/machines/MultiTableFixture.h"
#include "game/machines/StrikeCardsGroup.h"

namespace {

using C = CardType;

class MultiStrikeRound : public MultiTableFixture<MachineMultiStrike> {
protected:
    void SetUp() override {
        MultiTableFixture::SetUp();
        OpenGame(LevelScene::MULTISTRIKE_JACKES_OR_BETTER, PlayMode::MultiStrike);
    }

    // Levels count from 0, the first one played, to 3, the last.
    StrikeCardsGroup& Level(int k) { return *multi->strikeCardsGroup[static_cast<std::size_t>(k)]; }
    std::string Label(int k) { return Level(k).txtStrikeWinType->text(); }
    bool Covered(int k) { return Level(k).objStrikeMask->activeSelf(); }

    // A pair of jacks pays one bet, 100 coins before the level's multiplier. The force lasts
    // through deals and draws, so one call is enough to win every level that follows.
    void ForceJacks() { Force(C::_J, C::_J, C::_3, C::_5, C::_8); }
    void ForceNothing() { Force(C::_2, C::_7, C::_9, C::_4, C::_K); }

    // Returns with the deal still running; PlayAndFollow does the waiting.
    void StartRound() { ctrl->OnBtnDeal(); }
    // Waits for the level in play to be dealt, draws it, and returns once its draw is settled.
    void PlayAndFollow() {
        // A failed ASSERT leaves this helper but not the test that called it, so later checks may
        // fail in its wake.
        ASSERT_GT(FramesUntil(DealState::WaitDraw), 0);
        const int level = multi->curStrikeIndex;
        ctrl->OnBtnDeal();
        // Two ends are needed: a win moves the index, while a loss on level 0 leaves it at 0 and
        // shows only as Idle.
        ASSERT_GT(FramesUntil([&] { return multi->curStrikeIndex != level || ctrl->dealState == DealState::Idle; }), 0);
    }
};

TEST_F(MultiStrikeRound, RoundCostsFourBetsTakenAtTheFirstDeal) {
    data->TotalCoins(4 * kRoundCost - 1);
    ctrl->OnBtnDeal();
    EXPECT_EQ(ctrl->dealState, DealState::Idle);
    EXPECT_EQ(data->TotalCoins(), 4 * kRoundCost - 1);

    data->TotalCoins(4 * kRoundCost);
    // The refused press above changed nothing, so the same table can start its round with exactly
    // 400 coins.
    ForceJacks();
    StartRound();
    EXPECT_EQ(ctrl->dealState, DealState::Deal);
    EXPECT_EQ(data->TotalCoins(), 0);
    EXPECT_EQ(data->PlayerExp(), 10);
    PlayAndFollow();
    // The next levels are dealt with no coins left: the ladder was paid for.
    for (int level = 1; level < 4; ++level) {
        EXPECT_EQ(multi->curStrikeIndex, level);
        EXPECT_EQ(data->TotalCoins(), 0);
        PlayAndFollow();
    }
    // The four levels won 100, 200, 400 and 800 coins, credited together.
    EXPECT_EQ(data->TotalCoins(), 1500);
}

TEST_F(MultiStrikeRound, EachLevelPaysItsWinTimesTwoToItsPlaceAndTheLadderIsCreditedAtItsEnd) {
    EXPECT_EQ(Label(0), "1XHAND");
    EXPECT_EQ(Label(3), "4XHAND");
    ForceJacks();
    StartRound();
    // Running totals: each level adds 100 times 1, 2, 4 and 8. The coins stay at 20000 less the
    // 400 paid until the fourth level, then jump by 1500 to 21100.
    const std::vector<std::int64_t> winnings{100, 300, 700, 1500};
    for (int level = 0; level < 4; ++level) {
        PlayAndFollow();
        EXPECT_EQ(multi->winCoins, winnings[static_cast<std::size_t>(level)]) << level;
        EXPECT_EQ(data->TotalCoins(), level < 3 ? 19600 : 21100) << level;
        RunSeconds(0.6);
        EXPECT_EQ(Level(level).txtStrikeBetWin->text(), "HAND.TOTAL: " + std::to_string(100 << level));
        // The win line shows the pay before the multiplier; the hand total line above carries the
        // multiplied one.
        EXPECT_EQ(Level(level).txtStrikeWin->text(), "WIN: 100");
        EXPECT_EQ(Label(level), "JACKS OR\nBETTER");
    }
    EXPECT_EQ(multi->curStrikeIndex, 0);
    EXPECT_EQ(ctrl->dealState, DealState::Idle);
    // The masks outlast the round for a while, and two more seconds must clear them from all four
    // levels.
    EXPECT_TRUE(Covered(2));
    RunSeconds(2);
    for (int level = 0; level < 4; ++level) EXPECT_FALSE(Covered(level)) << level;
}

// A full house pays 900 at the first level and 7200 at the fourth; only the
// fourth is checked, against one hand's bet.
TEST_F(MultiStrikeRound, BigWinIsCheckedOnTheFourthLevelOnly) {
    Force(C::_K, C::_K, C::_K, C::_5, C::_5);
    StartRound();
    PlayAndFollow();
    // The win of 900 is already nine bets here, so the silence comes from the level and not from
    // the amount.
    EXPECT_FALSE(BigWinShown());
    for (int level = 1; level < 4; ++level) PlayAndFollow();
    EXPECT_TRUE(BigWinShown());
}

TEST_F(MultiStrikeRound, LossEndsTheRoundWithGameOverAndCreditsWhatTheLadderWon) {
    ForceJacks();
    StartRound();
    PlayAndFollow();
    // Forced once the first level is settled, so that the level that deals itself next is lost.
    ForceNothing();
    PlayAndFollow();
    EXPECT_EQ(ctrl->dealState, DealState::Idle);
    EXPECT_EQ(multi->curStrikeIndex, 0);
    EXPECT_EQ(multi->txtStateTip->text(), "GAME OVER");
    EXPECT_TRUE(multi->txtStateTip->gameObject().parent()->activeInHierarchy());
    // The tip moves to the level that lost, even though the index has already gone back to 0.
    EXPECT_TRUE(multi->txtStateTip->gameObject().IsChildOf(Level(1).gameObject()));
    // The first level's 100 is kept: losing a level costs nothing beyond the price paid at the
    // start.
    EXPECT_EQ(data->TotalCoins(), 19600 + 100);
    EXPECT_EQ(Label(1), "");
    EXPECT_FALSE(Covered(0));
    // The cards in play are those of the first level again, ready for a new round.
    EXPECT_EQ(multi->CardsInPlay().front(), Level(0).cards[0].get());
    EXPECT_TRUE(Interactable("MachineMultiStrike/btnChooseBet"));
}

TEST_F(MultiStrikeRound, ALevelIsTimedByItsCardsAndTheNextFollowsASecondLater) {
    ForceJacks();
    StartRound();
    EXPECT_EQ(FramesUntil(DealState::WaitDraw), 30);
    // A deck of 52 less the five cards dealt.
    EXPECT_EQ(multi->listDealCards.size(), 47u);
    ctrl->OnBtnDeal();
    EXPECT_EQ(FramesUntil([&] { return multi->curStrikeIndex == 1; }), 31);  // five cards 0.1 s apart, one frame
    // The second between levels is counted from the frame in which the index moved.
    EXPECT_EQ(FramesUntil(DealState::Deal), 60);
    EXPECT_EQ(FramesUntil(DealState::WaitDraw), 30);
    // Had the deck gone on from the first level, its five replaced cards and this deal would have
    // left 37.
    EXPECT_EQ(multi->listDealCards.size(), 47u);  // a full deck again
}

TEST_F(MultiStrikeRound, PendingFreePassCarriesALossUpAndAWinDropsIt) {
    ForceJacks();
    StartRound();
    ASSERT_GT(FramesUntil(DealState::WaitDraw), 0);
    // Passes are found by chance, so the flag is set by hand, and only after the deal, when no
    // more cards can change it.
    multi->isNextFree = true;
    ctrl->OnBtnDeal();
    ASSERT_GT(FramesUntil([&] { return multi->curStrikeIndex == 1; }), 0);
    // The win uses up the pass without paying more for it: the total is the plain 100.
    EXPECT_FALSE(multi->isNextFree);
    EXPECT_EQ(multi->winCoins, 100);

    ForceNothing();
    ASSERT_GT(FramesUntil(DealState::WaitDraw), 0);
    multi->isNextFree = true;
    ctrl->OnBtnDeal();
    ASSERT_GT(FramesUntil([&] { return multi->curStrikeIndex == 2; }), 0);
    EXPECT_FALSE(multi->isNextFree);
    EXPECT_EQ(Label(1), "FREE");
    EXPECT_TRUE(Covered(1));
    // The level carried by the pass adds nothing and takes nothing, and since the ladder goes on
    // nothing is credited yet.
    EXPECT_EQ(multi->winCoins, 100);
    EXPECT_EQ(data->TotalCoins(), 19600);
    EXPECT_EQ(FramesUntil(DealState::Deal), 60);
}

// Dealt many times, a level below the top finds passes (2.5 % a card); the top level never does.
TEST_F(MultiStrikeRound, FreePassTurnsUpOnTheCardsOfEveryLevelButTheLast) {
    int deals = 0;
    const auto passesDealingLevel = [&](int level) {
        int passes = 0;
        for (int i = 0; i < 40; ++i, ++deals) {
            // Puts the table straight on the wanted level and clears an earlier pass, then deals
            // without going through the button or its price.
            multi->curStrikeIndex = level;
            multi->isNextFree = false;
            multi->CheckToDeal();
            // Stops at the card that finds a pass, or at the end of the deal when none does.
            const int found = FramesUntil([&] { return multi->isNextFree || ctrl->dealState == DealState::WaitDraw; });
            EXPECT_GT(found, 0);
            if (multi->isNextFree) {
                ++passes;
                const eng::SceneObject* marker = multi->objNextFreeAnim.get();
                EXPECT_TRUE(marker->activeSelf());
                const std::vector<MyCard*> hand = multi->CardsInPlay();
                EXPECT_TRUE(std::any_of(hand.begin(), hand.end(), [&](MyCard* card) {
                    return marker->parent() == &card->gameObject();
                }));
                EXPECT_EQ(marker->localPosition(), (eng::Vec2{0, 0}));
            }
            // A pass may turn up in mid-deal, so the deal is run to its end before the state is
            // changed by hand.
            EXPECT_GT(FramesUntil(DealState::WaitDraw), 0);
            // Drops the hand undrawn, so that the next turn of the loop starts from a resting
            // table.
            ctrl->dealState = DealState::Idle;
        }
        return passes;
    };
    // Five cards at 2.5 % give about 12 % a deal, so 40 deals find nearly five passes on average
    // and none at all in fewer than one run in a hundred.
    EXPECT_GT(passesDealingLevel(2), 0);
    EXPECT_EQ(passesDealingLevel(3), 0);
    EXPECT_GT(ClipCount("nextFree"), 0);
}

TEST_F(MultiStrikeRound, BetCanChangeAfterACompleteLadderAndMaxBetShowsAtOnce) {
    ForceJacks();
    StartRound();
    for (int level = 0; level < 4; ++level) PlayAndFollow();
    EXPECT_TRUE(Interactable("MachineMultiStrike/btnChooseBet"));
    ctrl->chooseBetPanel->UpdatePlayerBetList(8);
    ctrl->OnBtnMaxBet();
    EXPECT_EQ(multi->txtBet->text(), "300");
    // The top bet of 300 is shown times the four levels, without waiting for a deal.
    EXPECT_EQ(multi->txtTotalBet->text(), "1,200");
}

TEST_F(MultiStrikeRound, DealtWinNameDoesNotReturnAfterTheDrawLoses) {
    ForceJacks();
    StartRound();
    ASSERT_GT(FramesUntil(DealState::WaitDraw), 0);
    ForceNothing();
    ctrl->OnBtnDeal();
    ASSERT_GT(FramesUntil(DealState::Idle), 0);
    // Long enough for a name animation left over from the deal to finish; it must neither write
    // the name back nor leave the label scaled.
    RunSeconds(2);
    EXPECT_EQ(Label(0), "");
    EXPECT_NEAR(Level(0).txtStrikeWinType->gameObject().localScale().x, 1, 1e-4);
}

TEST_F(MultiStrikeRound, LeavingBetweenLevelsCreditsWhatTheLadderWon) {
    ForceJacks();
    StartRound();
    PlayAndFollow();
    ctrl->del_onMachineExit.Invoke();
    EXPECT_EQ(data->TotalCoins(), 19600 + 100);
    OpenGame(LevelScene::MULTISTRIKE_JACKES_OR_BETTER, PlayMode::MultiStrike);
    // Leaving has already credited the 100, so opening the table again must not pay it a second
    // time.
    EXPECT_EQ(data->TotalCoins(), 19600 + 100);
    EXPECT_EQ(multi->curStrikeIndex, 0);
}

TEST_F(MultiStrikeRound, OnlyTheLevelInPlayTakesTouches) {
    StartRound();
    ASSERT_GT(FramesUntil(DealState::WaitDraw), 0);
    // The tap on the waiting level comes first and must leave no mark; the same tap on level 0
    // holds its card.
    Tap(eng::RectCenterInCanvas(Level(2).cards[1]->gameObject()));
    Tap(eng::RectCenterInCanvas(Level(0).cards[1]->gameObject()));
    EXPECT_FALSE(Level(2).cards[1]->IsHeld());
    EXPECT_TRUE(Level(0).cards[1]->IsHeld());
}

TEST(StrikeWinTypeStr, BreaksHandNamesForTheNarrowLabel) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"JACKS OR BETTER", "JACKS OR\nBETTER"},
        {"ROYAL FLUSH NO WILDS", "ROYAL FLUSH\nNO WILDS"},
        {"4 5s THRU KINGS", "4 5s\nTHRU KINGS"},
        {"4 2s,3s,4s, W/ ACE,2,3,4", "4 2s,3s,4s,\nW/ ACE,2,3,4"},
        {"FULL HOUSE", "FULL HOUSE"},
    };
    // The break takes the place of one space, so the letters stay the same, and a short name such
    // as FULL HOUSE comes back unchanged.
    for (const auto& [name, broken] : cases) EXPECT_EQ(StrikeCardsGroup::GetStrikeWinTypeStr(name), broken) << name;
}

}  // namespace
