/*
 * Plays whole rounds at the single-hand table and checks coins, experience, labels, sounds, timing
 * and store writes. One entry point, OnBtnDeal, drives a round: pressed in Idle it takes the price
 * and deals, pressed in WaitDraw it draws, and frames must run in between for the state to move
 * on. The fixture opens the table with 20000 coins, so a first deal at the 100 bet leaves 19900.
 * Force fixes the ranks of the coming cards and stays in effect through the draw until it is
 * called again.
 */
#include "game/machines/MachineNormalPlay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <utility>

#include "engine/RecordingSettingsStore.h"
#include "engine/input/Input.h"
#include "game/machines/Pay.h"
#include "game/machines/PayTable.h"
#include "game/presentation/TipPanel.h"
#include "game/machines/TableFixture.h"

namespace {

using C = CardType;
using ::testing::Contains;
using ::testing::IsSupersetOf;

class NormalPlayRound : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        Open();
    }

    // Runs frames until the deal state is reached; how many it took.
    int FramesUntil(DealState state, int limit = 200) {
        // A frame runs before the first look at the state, so the result is at least 1, even if
        // the state was already reached at the call. A limit that runs out gives -1, which fails a
        // comparison with an exact frame count.
        for (int frames = 1; frames <= limit; ++frames) {
            Frames(1);
            if (ctrl->dealState == state) return frames;
        }
        return -1;
    }

    // The calls split into transactions; a write outside any is a step of its own.
    // The statistics' hold cost is left out: it is written whenever the
    // game's values are ready, which depends on the machine's speed.
    static std::vector<std::vector<std::string>> Steps(const std::vector<std::string>& calls) {
        std::vector<std::vector<std::string>> steps = AllSteps(calls);
        std::erase_if(steps, [](const std::vector<std::string>& step) {
            // all_of is true for an empty step, so a transaction that wrote nothing is dropped as
            // well. A step that mixes a hold cost with another write stays whole.
            return std::all_of(step.begin(), step.end(), [](const std::string& call) {
                return call.starts_with("set stats.") && call.ends_with(".holdCost");
            });
        });
        return steps;
    }

    static std::vector<std::vector<std::string>> AllSteps(const std::vector<std::string>& calls) {
        std::vector<std::vector<std::string>> steps;
        bool open = false;
        for (const std::string& call : calls) {
            if (call == "begin") {
                // The step is added at begin, not at the first write, so an empty transaction
                // still leaves an empty step in the list.
                steps.emplace_back();
                open = true;
            } else if (call == "commit") {
                open = false;
            } else {
                // Inside a transaction the write joins the step opened by begin; outside, it gets
                // a new step first, which also keeps back() from being called on an empty list.
                if (!open) steps.emplace_back();
                steps.back().push_back(call);
            }
        }
        return steps;
    }

    Pay& Row(int i) { return *Object("MachineNormalPlay/pays_" + std::to_string(i)).GetComponent<Pay>(); }
};

TEST_F(NormalPlayRound, ADealAndItsPayAreEachOneStepOfTheStore) {
    auto recording = std::make_shared<RecordingSettingsStore>();
    eng::Settings::Install(recording);
    // Level 1 takes 20 and a deal grants 10, so starting from 10 makes this deal write the level
    // along with coins, experience and the round.
    data->PlayerExp(10);  // the next deal raises the level
    // Forgets the write of the experience just above, which would otherwise count as a second step
    // of the deal.
    recording->calls.clear();
    Force(CardType::_A, CardType::_A, CardType::_A, CardType::_K, CardType::_K);
    DealAndWait();
    const auto deal = Steps(recording->calls);
    ASSERT_EQ(deal.size(), 1u);
    EXPECT_THAT(deal[0], IsSupersetOf({"set totalCoins", "set playerExp", "set playerLevel", "set roundInPlay"}));
    recording->calls.clear();
    DrawAndWait();
    // The draw is fixed in the store at the press; the pay comes with forgetting the round.
    const auto draw = Steps(recording->calls);
    ASSERT_EQ(draw.size(), 2u);
    EXPECT_THAT(draw[0], Contains("set roundInPlay"));
    EXPECT_THAT(draw[1], IsSupersetOf({"set totalCoins", "delete roundInPlay"}));
}

TEST_F(NormalPlayRound, DealTakesTheCostAndGrantsOneDealOfExperience) {
    ctrl->OnBtnDeal();
    EXPECT_EQ(ctrl->dealState, DealState::Deal);
    EXPECT_EQ(data->TotalCoins(), 19900);
    EXPECT_EQ(data->PlayerExp(), 10);  // the top unlocked bet earns the most
    // The deal takes 31 frames, about 0.52 s, so 0.6 s is enough to reach WaitDraw.
    RunSeconds(0.6);
    DrawAndWait();

    // Read again because the first round may have paid something. The next bet step doubles the
    // price to 200, while the experience goes from 10 to the 20 that ends level 1 and starts again
    // at 0.
    const std::int64_t coins = data->TotalCoins();
    ctrl->OnBtnNextBetId();
    ctrl->OnBtnDeal();
    EXPECT_EQ(data->TotalCoins(), coins - 200);
    EXPECT_EQ(data->PlayerLevel(), 2);  // level 1 takes 20
    EXPECT_EQ(data->PlayerExp(), 0);
}

TEST_F(NormalPlayRound, CoinsExactlyEqualToTheCostDealAndOneLessDoesNot) {
    data->TotalCoins(99);
    ctrl->OnBtnDeal();
    EXPECT_EQ(ctrl->dealState, DealState::Idle);
    EXPECT_EQ(data->TotalCoins(), 99);
    EXPECT_EQ(data->PlayerExp(), 0);
    // A refused press must leave the table as it was, with all five cards still face down.
    EXPECT_EQ(Hand(), "-- -- -- -- --");

    data->TotalCoins(100);
    ctrl->OnBtnDeal();
    EXPECT_EQ(ctrl->dealState, DealState::Deal);
    EXPECT_EQ(data->TotalCoins(), 0);
}

TEST_F(NormalPlayRound, DealFlipsACardEveryTenthOfASecondAndWaitsAFrame) {
    ctrl->OnBtnDeal();
    // -1 marks a card not yet seen face up, so each entry keeps the first frame at which its card
    // shows.
    std::vector<int> shownAt(5, -1);
    for (int frame = 1; frame <= 40; ++frame) {
        Frames(1);
        for (int i = 0; i < 5; ++i)
            if (shownAt[static_cast<std::size_t>(i)] < 0 && Card(i).IsFaceUp()) shownAt[static_cast<std::size_t>(i)] = frame;
        if (ctrl->dealState == DealState::WaitDraw) {
            // 0.5 s of flips and waits, then one frame.
            EXPECT_EQ(frame, 31);
            break;
        }
    }
    // Each face shows at the half-turn, 0.1 s after its card was dealt.
    EXPECT_EQ(shownAt, (std::vector<int>{6, 12, 18, 24, 30}));
    // The frame check sits inside the loop and would be skipped if the deal never ended within 40
    // frames; this line catches that.
    EXPECT_EQ(ctrl->dealState, DealState::WaitDraw);
}

TEST_F(NormalPlayRound, DrawTakesFifteenHundredthsPerReplacedCardAndAFrame) {
    DealAndWait();
    Card(0).OnTouched();
    Card(3).OnTouched();
    ctrl->OnBtnDeal();
    EXPECT_EQ(ctrl->dealState, DealState::Draw);
    // Cards 0 and 3 are held, so three are replaced at 0.15 s, or 9 frames, each: 27 frames and
    // one more make 28.
    EXPECT_EQ(FramesUntil(DealState::Idle), 3 * 9 + 1);

    DealAndWait();
    for (int i = 0; i < 5; ++i) Card(i).OnTouched();
    const std::string hand = Hand();
    ctrl->OnBtnDeal();
    // With nothing to replace only the closing frame is left, and the hand must come out
    // unchanged.
    EXPECT_EQ(FramesUntil(DealState::Idle), 1);
    EXPECT_EQ(Hand(), hand);
}

TEST_F(NormalPlayRound, NoCardIsShownTwiceInARound) {
    // Every choice of held cards, once.
    for (int round = 0; round < 32; ++round) {
        // The five low bits of the round number choose the held cards: round 0 holds none and must
        // show 10 different cards, round 5 holds cards 0 and 2 and must show 8, round 31 holds all
        // and shows 5.
        DealAndWait();
        std::set<std::string> seen;
        for (MyCard* card : machine->CardsInPlay()) seen.insert(card->ShortName());
        for (int i = 0; i < 5; ++i)
            if ((round >> i) & 1) Card(i).OnTouched();
        DrawAndWait();
        int replaced = 0;
        for (MyCard* card : machine->CardsInPlay()) {
            // The held marks outlive the draw, so they can still be counted here. A held card adds
            // a name the set already has, and a replacement must add a new one.
            replaced += card->IsHeld() ? 0 : 1;
            seen.insert(card->ShortName());
        }
        ASSERT_EQ(seen.size(), static_cast<std::size_t>(5 + replaced)) << "round " << round;
        data->TotalCoins(20000);
    }
}

TEST_F(NormalPlayRound, OnlyTheBestWinIsPaidAndShown) {
    const std::int64_t coins = data->TotalCoins();
    DealAndWait();
    // Forced after the deal with no card held, so the draw replaces all five and the dealt hand
    // doesn't matter.
    Force(C::_5, C::_5, C::_5, C::_9, C::_9);
    DrawAndWait();
    EXPECT_EQ(data->TotalCoins(), coins - 100 + 900);  // full house, not also three of a kind and two pair
    EXPECT_EQ(TextOf("MachineNormalPlay/txtStateTip"), "FULL HOUSE");
    RunSeconds(1);
    EXPECT_EQ(machine->txtWinCoins->text(), "900");
    EXPECT_TRUE(Row(3).winMask->activeSelf());
    EXPECT_FALSE(Row(6).winMask->activeSelf());
    EXPECT_EQ(ClipCount("dealWin"), 1);
}

TEST_F(NormalPlayRound, ADealtWinIsNamedButPaidOnlyIfItStandsAfterTheDraw) {
    Force(C::_J, C::_J, C::_5, C::_8, C::_K);
    DealAndWait();
    EXPECT_EQ(TextOf("MachineNormalPlay/txtStateTip"), "JACKS OR BETTER");
    EXPECT_TRUE(Row(8).winMask->activeSelf());
    EXPECT_EQ(ClipCount("dealWin"), 1);
    // The pair is named and its row lit at the deal, yet only the price of 100 has moved.
    EXPECT_EQ(data->TotalCoins(), 19900);

    // Replaces the forced jacks before the draw; otherwise they would come again and be paid.
    Force(C::_2, C::_5, C::_8, C::_10, C::_K);
    DrawAndWait();
    EXPECT_EQ(TextOf("MachineNormalPlay/txtStateTip"), "GAME OVER");
    EXPECT_FALSE(Row(8).winMask->activeSelf());
    EXPECT_EQ(data->TotalCoins(), 19900);
}

TEST_F(NormalPlayRound, TheForcedFlushPutsEveryCardInSuitOne) {
    Force(C::_A, C::_K, C::_Q, C::_J, C::_10, true);
    DealAndWait();
    EXPECT_EQ(Hand(), "Ah Kh Qh Jh Th");
    EXPECT_EQ(TextOf("MachineNormalPlay/txtStateTip"), "ROYAL FLUSH");
}

TEST_F(NormalPlayRound, OnlyDealDrawIsOpenWhileWaitingForTheDraw) {
    const std::vector<std::string> others{"btnNextBetId", "MachineNormalPlay/btnChooseBet", "btnMaxBetId"};
    ctrl->OnBtnDeal();
    // The button handler closes the buttons at once, so no frame is run before looking.
    for (const auto& name : others) EXPECT_FALSE(Interactable(name)) << name;
    EXPECT_FALSE(Interactable("MachineNormalPlay/btnDeal"));
    RunSeconds(0.6);
    for (const auto& name : others) EXPECT_FALSE(Interactable(name)) << name;
    EXPECT_TRUE(Interactable("MachineNormalPlay/btnDeal"));
    EXPECT_EQ(TextOf("MachineNormalPlay/btnDeal"), "DRAW");
    DrawAndWait();
    for (const auto& name : others) EXPECT_TRUE(Interactable(name)) << name;
    EXPECT_EQ(TextOf("MachineNormalPlay/btnDeal"), "DEAL");
}

TEST_F(NormalPlayRound, MaxMultiplierButtonClosesAtFiveWithTheTopBet) {
    EXPECT_EQ(TextOf("btnNextBetId"), "BET 1");
    EXPECT_EQ(TextOf("MachineNormalPlay/btnChooseBet"), "100");
    EXPECT_TRUE(Interactable("btnMaxBetId"));
    ctrl->OnBtnMaxBetId();
    EXPECT_EQ(TextOf("btnNextBetId"), "BET 5");
    EXPECT_FALSE(Interactable("btnMaxBetId"));
    // The step after five wraps round to one, which opens the max button again.
    ctrl->OnBtnNextBetId();
    EXPECT_EQ(TextOf("btnNextBetId"), "BET 1");
    EXPECT_TRUE(Interactable("btnMaxBetId"));
}

TEST_F(NormalPlayRound, TheMultiplierPricesTheRoundAndItsWin) {
    ctrl->OnBtnMaxBetId();
    Force(C::_A, C::_K, C::_Q, C::_J, C::_10, true);
    DealAndWait();
    DrawAndWait();
    // Five times the 100 bet is taken, and the royal flush pays 4000 times 100 at this multiplier.
    // The forced hand comes again at the draw, so nothing needs holding.
    EXPECT_EQ(data->TotalCoins(), 20000 - 500 + 4000 * 100);
}

// ---- input as players give it

TEST_F(NormalPlayRound, TapsDealHoldAndDraw) {
    TapOn("MachineNormalPlay/btnDeal");
    RunSeconds(0.6);
    TapOn("MachineNormalPlay/cards_1");
    TapOn("MachineNormalPlay/cards_4");
    EXPECT_EQ(Held(), "0 1 0 0 1");
    TapOn("MachineNormalPlay/cards_4");
    EXPECT_EQ(Held(), "0 1 0 0 0");
    TapOn("MachineNormalPlay/btnDeal");
    EXPECT_EQ(ctrl->dealState, DealState::Draw);
}

TEST_F(NormalPlayRound, APressedPointerSlidingOverCardsHoldsThemAndHoverDoesNothing) {
    DealAndWait();
    MoveTo(eng::RectCenterInCanvas(Object("MachineNormalPlay/cards_0")));
    MoveTo(eng::RectCenterInCanvas(Object("MachineNormalPlay/cards_1")));
    EXPECT_EQ(Held(), "0 0 0 0 0");
    Press(eng::RectCenterInCanvas(Object("MachineNormalPlay/cards_2")));
    MoveTo(eng::RectCenterInCanvas(Object("MachineNormalPlay/cards_3")));
    // Card 3 was held when the pointer entered it; the release over it must not touch it a second
    // time and let it go.
    Release(eng::RectCenterInCanvas(Object("MachineNormalPlay/cards_3")));
    EXPECT_EQ(Held(), "0 0 1 1 0");
}

TEST_F(NormalPlayRound, KeysTouchCardsAndPressDealDraw) {
    const auto key = [this](eng::Key k) {
        eng::Input::PressKey(k);
        // The frame lets the table read the key before the test looks or presses another.
        Frames(1);
    };
    key(eng::Key::Return);
    EXPECT_EQ(ctrl->dealState, DealState::Deal);
    key(eng::Key::Num2);  // holds wait for the deal to end
    RunSeconds(0.6);
    EXPECT_EQ(ctrl->dealState, DealState::WaitDraw);
    // The key pressed during the deal is dropped, not kept for later; otherwise card 1 would be
    // held now.
    EXPECT_EQ(Held(), "0 0 0 0 0");
    key(eng::Key::Num2);
    key(eng::Key::Num5);
    EXPECT_EQ(Held(), "0 1 0 0 1");
    key(eng::Key::Space);
    EXPECT_EQ(ctrl->dealState, DealState::Draw);
}

TEST_F(NormalPlayRound, KeysRestWhileAPanelCoversTheTable) {
    DealAndWait();
    // Called directly, since btnChooseBet is closed to taps while the table waits for the draw.
    ctrl->OnBtnChooseBet();
    Frames(1);
    eng::Input::PressKey(eng::Key::Num1);
    Frames(1);
    eng::Input::PressKey(eng::Key::Return);
    Frames(1);
    EXPECT_EQ(Held(), "0 0 0 0 0");
    EXPECT_EQ(ctrl->dealState, DealState::WaitDraw);
}

}  // namespace
