/*
 * Plays rounds of the many-hands table, where one main hand is dealt and each extra hand draws its
 * own replacements for the cards not held. A press of deal charges every hand, a hold copies the
 * main card into the extra hands, and the second press draws the main hand first and then the
 * extra ones. Each winning hand adds a Win to listTotalWin, which the tests set against the
 * frames, the tally panel and the coins. The table opens with 25 hands at 100 coins each, so a
 * round costs 2500.
 */
#include "game/machines/MachineMultiPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

#include "engine/TestFonts.h"
#include "engine/render/Fonts.h"
#include "engine/render/TextLayout.h"
#include "engine/services/Log.h"
#include "engine/services/StateReport.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRaycast.h"
#include "game/cards/MyColor.h"
#include "game/cards/MyExtension.h"
#include "game/machines/ExtraCardsGroup.h"
#include "game/machines/MachineParts.h"
#include "game/machines/MultiPlayResult.h"
#include "game/machines/MultiPlayResultPanel.h"
#include "game/machines/MultiTableFixture.h"

namespace {

using C = CardType;

class MultiPlayRound : public MultiTableFixture<MachineMultiPlay> {
protected:
    void SetUp() override {
        MultiTableFixture::SetUp();
        Open();
    }
    // A test may call this again in the middle of its run, to change the game or to check what a
    // second opening leaves behind.
    void Open(LevelScene level = LevelScene::MULTIPLAY_JACKES_OR_BETTER) { OpenGame(level, PlayMode::MultiPlay); }

    MyCard& Main(int p) { return *multi->cards[static_cast<std::size_t>(p)]; }
    // Extra hands count from 0 and leave out the main one: at 25 hands they are 0 to 23.
    MyCard& Extra(std::size_t hand, int p) { return *multi->listExtraCards[hand][static_cast<std::size_t>(p)]; }
    ExtraCardsGroup& Frame(std::size_t hand) { return *multi->extraCardsGroup[hand]; }
    MultiPlayResult& Row(int i) { return *multi->resultPanel->results[static_cast<std::size_t>(i)]; }
    eng::GridLayoutGroup& Grid() { return *multi->LittleCards->GetComponentInChildren<eng::GridLayoutGroup>(true); }

    std::vector<std::size_t> ShownHands() {
        std::vector<std::size_t> shown;
        // A hand counts as shown when the parent object of its cards is active; the cards
        // themselves stay in the list at every hand count.
        for (std::size_t j = 0; j < multi->listExtraCards.size(); ++j)
            if (Extra(j, 0).gameObject().parent()->activeSelf()) shown.push_back(j);
        return shown;
    }
    eng::SceneObject& Holder(std::size_t hand) { return *Extra(hand, 0).gameObject().parent(); }
    // The rect size is unscaled, so it is multiplied by the overall scale before it is combined
    // with a centre in canvas units.
    float HalfWidth(std::size_t hand) { return Holder(hand).rectSize().x * Holder(hand).lossyScale().x / 2; }
    float LeftEdge(std::size_t hand) { return eng::RectCenterInCanvas(Holder(hand)).x - HalfWidth(hand); }
    float RightEdge(std::size_t hand) { return eng::RectCenterInCanvas(Holder(hand)).x + HalfWidth(hand); }
    std::vector<MyCard*> ExtraHand(std::size_t hand) {
        std::vector<MyCard*> cards;
        for (int p = 0; p < 5; ++p) cards.push_back(&Extra(hand, p));
        return cards;
    }
    void Hold(std::initializer_list<int> positions) {
        // A touch toggles the hold, so naming a position that is already held lets it go. Touches
        // count once the deal is over, so wait for WaitDraw first.
        for (int p : positions) Main(p).OnTouched();
    }
    void ShowHand(std::size_t hand, std::initializer_list<std::string_view> cards) {
        int p = 0;
        for (std::string_view card : cards) Extra(hand, p++).ResetCard(Card(card), false);
    }
    // Covers the main hand too when it won; a losing hand has no entry in the list.
    std::int64_t TotalOfTheRound() const {
        std::int64_t total = 0;
        for (const Win& win : multi->listTotalWin) total += win.winCoins;
        return total;
    }
};

TEST_F(MultiPlayRound, HandsButtonStepsFiveTenFifteenTwentyFiveWithItsClipAndCost) {
    EXPECT_EQ(multi->hands, 25);
    EXPECT_EQ(multi->txtTotalBet->text(), "2,500");
    // The table opens at 25, the last step, so the first tap wraps to 5. The fourth tap comes back
    // to 25, which is the value the state report must show afterwards.
    const std::vector<std::pair<int, const char*>> steps{{5, "bet1"}, {10, "bet2"}, {15, "bet3"}, {25, "bet4"}};
    for (const auto& [hands, clip] : steps) {
        const int before = ClipCount(clip);
        TapOn("btnHands");
        EXPECT_EQ(multi->hands, hands);
        EXPECT_EQ(ClipCount(clip), before + 1) << clip;
        EXPECT_EQ(TextOf("btnHands"), "HANDS " + std::to_string(hands));
        EXPECT_EQ(multi->txtTotalBet->text(), MyExtension::ToString2(std::int64_t{kRoundCost} * hands));
    }
    const auto values = eng::StateReport::Values();
    EXPECT_NE(std::find(values.begin(), values.end(), std::pair<std::string, std::string>{"hands", "25"}),
              values.end());
}

TEST_F(MultiPlayRound, GridTakesTheColumnsAndScaleOfEachHandCount) {
    struct Case {
        int hands, columns;
        float scale;
    };
    for (const Case& c : {Case{5, 2, 2.5f}, Case{10, 3, 1.6f}, Case{15, 4, 1.3f}, Case{25, 5, 1.0f}}) {
        multi->OnBtnHands(c.hands);
        // The frame lets the layout place the hands before their edges are measured.
        Frames(1);
        EXPECT_EQ(multi->extraCardCol, c.columns) << c.hands;
        EXPECT_EQ(Grid().constraintCount(), c.columns) << c.hands;
        EXPECT_NEAR(Grid().gameObject().localScale().x, c.scale, 1e-5) << c.hands;
        const std::vector<std::size_t> shown = ShownHands();
        ASSERT_EQ(shown.size(), static_cast<std::size_t>(c.hands - 1)) << c.hands;
        // The indices come in rising order, so a count of hands - 1 ending at hands - 2 also
        // proves there is no gap: 5 hands show extra hands 0 to 3.
        EXPECT_EQ(shown.back(), static_cast<std::size_t>(c.hands - 2));
        // The scaled grid stays on the screen: its first column and its last.
        EXPECT_GE(LeftEdge(0), 0) << c.hands;
        // The last column is measured in the top row, where hand columns - 1 ends it: hand 1 for
        // two columns, hand 4 for five.
        EXPECT_LE(RightEdge(static_cast<std::size_t>(c.columns - 1)), 720) << c.hands;
    }
}

TEST_F(MultiPlayRound, DealChargesEveryHandAndGrantsOneDealOfExperience) {
    multi->OnBtnHands(5);
    ctrl->OnBtnDeal();
    EXPECT_EQ(ctrl->dealState, DealState::Deal);
    EXPECT_EQ(data->TotalCoins(), 20000 - 5 * kRoundCost);
    // Five hands are paid for, 500 coins in all, but experience comes once for the deal and not
    // once for each hand.
    EXPECT_EQ(data->PlayerExp(), 10);
}

TEST_F(MultiPlayRound, CoinsExactlyEqualToTheCostDealAndOneLessDoesNot) {
    // One coin short of 2500 must refuse the whole deal; the table doesn't fall back to fewer
    // hands.
    data->TotalCoins(25 * kRoundCost - 1);
    ctrl->OnBtnDeal();
    EXPECT_EQ(ctrl->dealState, DealState::Idle);
    EXPECT_EQ(data->TotalCoins(), 25 * kRoundCost - 1);
    EXPECT_EQ(data->PlayerExp(), 0);

    data->TotalCoins(25 * kRoundCost);
    ctrl->OnBtnDeal();
    EXPECT_EQ(ctrl->dealState, DealState::Deal);
    EXPECT_EQ(data->TotalCoins(), 0);
}

TEST_F(MultiPlayRound, HoldingShowsTheCardInEveryExtraHandAndReleasingTurnsTheCopiesDown) {
    DealAndWait();
    Main(2).OnTouched();
    for (std::size_t j = 0; j < multi->listExtraCards.size(); ++j) {
        EXPECT_TRUE(Extra(j, 2).IsFaceUp()) << j;
        EXPECT_TRUE(Extra(j, 2).IsHeld()) << j;
        EXPECT_EQ(Extra(j, 2).cardData, Main(2).cardData) << j;
        // The neighbouring position wasn't touched and must stay face down, so a hold copies just
        // its own card.
        EXPECT_FALSE(Extra(j, 1).IsFaceUp()) << j;
    }
    Main(2).OnTouched();
    for (std::size_t j = 0; j < multi->listExtraCards.size(); ++j) {
        EXPECT_FALSE(Extra(j, 2).IsFaceUp()) << j;
        EXPECT_FALSE(Extra(j, 2).IsHeld()) << j;
    }
}

TEST_F(MultiPlayRound, DealTakesHalfASecondAndEachExtraCardOfTheDrawAFrame) {
    ctrl->OnBtnDeal();
    // Five cards at 0.1 s each come to 30 frames.
    EXPECT_EQ(FramesUntil(DealState::WaitDraw), 30);
    Hold({0, 1});
    ctrl->OnBtnDeal();
    // Three main cards 0.15 s apart, then 24 hands of three cards a frame each, then a frame.
    EXPECT_EQ(FramesUntil(DealState::Idle), 27 + 24 * 3 + 1);
}

// A dozen seeded rounds holding two cards: the copies, the distinct cards
// of every hand, the frames, the tally and the coins all agree.
TEST_F(MultiPlayRound, SeededRoundsPayEveryHandOnItsOwnAndNoHandRepeatsACard) {
    // Twelve rounds cost 30000 coins, more than the 20000 the table opens with.
    data->TotalCoins(1'000'000);
    int winningExtraHands = 0;
    for (int round = 0; round < 12; ++round) {
        const std::int64_t before = data->TotalCoins();
        DealAndWait();
        std::vector<CardPtr> seen;
        // The five dealt cards are noted before the draw; with the three replacements they make
        // eight cards that must all differ, so a thrown card can't come back to the main hand.
        for (int p = 0; p < 5; ++p) seen.push_back(Main(p).cardData);
        Hold({0, 3});
        ctrl->OnBtnDeal();
        ASSERT_GT(FramesUntil(DealState::Idle), 0);
        for (int p : {1, 2, 4}) seen.push_back(Main(p).cardData);
        for (std::size_t a = 0; a < seen.size(); ++a)
            for (std::size_t b = a + 1; b < seen.size(); ++b)
                EXPECT_FALSE(machine_parts::SameCard(*seen[a], *seen[b])) << "main hand, round " << round;

        // Counts the wins by kind straight from the list, to compare with the tally the panel
        // built up during the draw.
        std::map<WinType, int> kinds;
        for (const Win& win : multi->listTotalWin) ++kinds[win.winType];
        for (std::size_t j = 0; j < multi->listExtraCards.size(); ++j) {
            EXPECT_EQ(Extra(j, 0).cardData, Main(0).cardData);
            EXPECT_EQ(Extra(j, 3).cardData, Main(3).cardData);
            // Cards are compared within one hand only. Different hands must share some, as 24
            // hands with three new cards each need 72 from a deck of 52.
            for (int a = 0; a < 5; ++a)
                for (int b = a + 1; b < 5; ++b)
                    EXPECT_FALSE(machine_parts::SameCard(*Extra(j, a).cardData, *Extra(j, b).cardData))
                        << "hand " << j << ", round " << round;
            const bool won = Frame(j).imgWin->gameObject().activeSelf();
            // Exactly one of the two is on: the win plate for a winning hand, the dark mask for a
            // losing one.
            EXPECT_NE(won, Frame(j).objCardsMask->activeSelf()) << j;
            winningExtraHands += won;
        }
        EXPECT_EQ(multi->resultPanel->dicResult, kinds);
        // The price is taken once and every listed win is credited, main hand included.
        EXPECT_EQ(data->TotalCoins(), before - 25 * kRoundCost + TotalOfTheRound());
    }
    // Makes sure the rounds reached the winning branch at all; with no winning extra hand much of
    // the above would prove little.
    EXPECT_GT(winningExtraHands, 0);
}

TEST_F(MultiPlayRound, TallyCountsKindsInOrderOfFirstAppearanceInTheirOwnColours) {
    DealAndWait();
    // Hands 0 and 2 are both high pairs and must share a colour and a row, hand 1 and hand 3 bring
    // in the second and third kinds, and hand 4 wins nothing.
    ShowHand(0, {"Js", "Jd", "4c", "7h", "9s"});
    ShowHand(1, {"5s", "5d", "9c", "9h", "Ks"});
    ShowHand(2, {"Qs", "Qh", "3c", "6d", "8s"});
    ShowHand(3, {"2s", "2d", "2c", "7h", "9s"});
    ShowHand(4, {"2s", "4d", "6c", "8h", "Ts"});
    // The check is called hand by hand without a draw, so the order of first appearance is known.
    for (std::size_t j = 0; j < 5; ++j) multi->CheckCardsWin(ExtraHand(j), true);

    const eng::Color second = MyColor::extraGroupColor[1], third = MyColor::extraGroupColor[2];
    EXPECT_EQ(Frame(0).imgWin->color(), MyColor::yellow);
    EXPECT_EQ(Frame(1).imgWin->color(), second);
    EXPECT_EQ(Frame(2).imgWin->color(), MyColor::yellow);
    EXPECT_EQ(Frame(3).imgWin->color(), third);
    EXPECT_TRUE(Frame(4).objCardsMask->activeSelf());
    EXPECT_FALSE(Frame(4).imgWin->gameObject().activeSelf());

    struct Expected {
        const char* count;
        const char* name;
        const char* coins;
        eng::Color colour;
    };
    // The coins column holds the pay of one hand, not the sum: two pairs of jacks or better show 2
    // and 100, not 200.
    const std::vector<Expected> rows{{"2", "JACKS OR BETTER", "100", MyColor::yellow},
                                     {"1", "TWO PAIR", "200", second},
                                     {"1", "3 OF A KIND", "300", third}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        MultiPlayResult& row = Row(static_cast<int>(i));
        EXPECT_TRUE(row.gameObject().activeSelf()) << i;
        EXPECT_EQ(row.txtWinNum->text(), rows[i].count) << i;
        EXPECT_EQ(row.txtWinType->text(), rows[i].name) << i;
        EXPECT_EQ(row.txtWinCoin->text(), rows[i].coins) << i;
        EXPECT_EQ(row.imgResult->color(), rows[i].colour) << i;
    }
    EXPECT_FALSE(Row(3).gameObject().activeSelf());

    // The next press of DRAW clears the tally before the hands are drawn again.
    ctrl->OnBtnDeal();
    // No frame is run after the press, so the row must be gone within the button handler itself.
    EXPECT_FALSE(Row(0).gameObject().activeSelf());
}

TEST_F(MultiPlayRound, EveryCardHeldMakesEveryHandTheHeldHandAndPaysItTwentyFiveTimes) {
    Force(C::_K, C::_K, C::_K, C::_5, C::_5);
    DealAndWait();
    ctrl->isSetResult = false;
    Hold({0, 1, 2, 3, 4});
    // Read after the deal, so the 2500 coins for the round are already gone and only the pay of 25
    // times 900 is added below.
    const std::int64_t before = data->TotalCoins();
    ctrl->OnBtnDeal();
    ASSERT_GT(FramesUntil(DealState::Idle), 0);
    ASSERT_EQ(multi->listTotalWin.size(), 25u);
    for (const Win& win : multi->listTotalWin) EXPECT_EQ(win.winType, WinType::FULL_HOUSE);
    EXPECT_EQ(Row(0).txtWinNum->text(), "25");
    EXPECT_EQ(multi->txtStateTip->text(), "FULL HOUSE");
    EXPECT_EQ(data->TotalCoins(), before + 25 * 9 * kRoundCost);
    RunSeconds(0.6);
    EXPECT_EQ(multi->txtWinCoins->text(), "22,500");
    // Twenty-five winning hands must sound once, not once each.
    EXPECT_EQ(ClipCount("multiPlayWin"), 1);
}

// All held, every hand pays the same: a flush pays 5 a hand in the jokers
// game, a straight 4 in Jacks or Better.
TEST_F(MultiPlayRound, BigWinIsJudgedAgainstTheCostOfAllTheHands) {
    struct Case {
        LevelScene level;
        std::array<CardType, 5> ranks;
        bool flush, big;
    };
    // The flush pays 25 times 500, 12500 coins or five times the round's price; the straight pays
    // 10000, four times. Measured against a single hand's 100 coins both would be far above any
    // such limit, so the second case shows the whole price is used.
    for (const Case& c : {Case{LevelScene::MULTIPLAY_JOKERS_WILD, {C::_2, C::_5, C::_7, C::_9, C::_K}, true, true},
                          Case{LevelScene::MULTIPLAY_JACKES_OR_BETTER, {C::_5, C::_6, C::_7, C::_8, C::_9}, false, false}}) {
        Open(c.level);
        Force(c.ranks[0], c.ranks[1], c.ranks[2], c.ranks[3], c.ranks[4], c.flush);
        DealAndWait();
        Hold({0, 1, 2, 3, 4});
        ctrl->OnBtnDeal();
        ASSERT_GT(FramesUntil(DealState::Idle), 0);
        EXPECT_EQ(BigWinShown(), c.big) << EnumName(c.level);
        // The panel of the first case is closed so that it doesn't still stand over the table when
        // the next case looks for a big win.
        if (TipPanel* tip = TipPanel::Find(); tip && c.big) tip->ClosePanel(*tip->winPanel);
        RunSeconds(1);
    }
}

TEST_F(MultiPlayRound, RoundWonOnlyByExtraHandsPaysTheirSumAndNamesNoMainWin) {
    Force(C::_J, C::_J, C::_3, C::_5, C::_8);
    DealAndWait();
    Hold({0, 1});
    // Fixes a losing main hand for the draw, in place of the held jacks too. The extra hands keep
    // the jacks copied to them at the hold, so they win and the main hand does not.
    Force(C::_2, C::_7, C::_9, C::_4, C::_K);
    const std::int64_t before = data->TotalCoins();
    ctrl->OnBtnDeal();
    ASSERT_GT(FramesUntil(DealState::Idle), 0);
    EXPECT_EQ(multi->listTotalWin.size(), 24u);  // every extra hand holds the jacks
    EXPECT_EQ(multi->txtStateTip->text(), "");
    // The sum comes from the list, as an extra hand may improve on the pair and pay more than 100.
    EXPECT_EQ(data->TotalCoins(), before + TotalOfTheRound());
    EXPECT_FALSE(BigWinShown());
}

TEST_F(MultiPlayRound, ExtraHandsSetAsideAWildCardOneTimeInThree) {
    Open(LevelScene::MULTIPLAY_DEUCES_WILD);
    DealAndWait();
    // Empties the log first, so that only redraws from the loop below are counted.
    eng::Log::Drain();
    constexpr int draws = 3000;
    int deuces = 0;
    for (int i = 0; i < draws; ++i) deuces += multi->GetRandCardData(false)->cardType == C::_2;
    // 1/13 of the draws come up deuces; a third of those become a card of the deck, seldom a deuce.
    const double share = static_cast<double>(deuces) / draws;
    // One in 13 is 0.077; setting aside a third leaves 0.051, and the few deuces among the redrawn
    // cards lift it to about 0.053. Without the redraw the share would lie above the upper bound.
    EXPECT_GT(share, 0.045);
    EXPECT_LT(share, 0.062);
    const auto lines = eng::Log::Drain();
    const auto setAside = std::count_if(lines.begin(), lines.end(),
                                        [](const eng::Log::Line& l) { return l.text == MachineMultiPlay::kWildRedrawLog; });
    // A third of one in 13 is one in 39, about 77 of the 3000 draws; the tolerance is 24 draws
    // either way.
    EXPECT_NEAR(static_cast<double>(setAside) / draws, 1.0 / 39, 0.008);
}

TEST_F(MultiPlayRound, OpeningAgainSubscribesOnceAndLeavingUnsubscribes) {
    auto& choose = ctrl->chooseBetPanel->del_updateChooseBet;
    const std::size_t listening = choose.Count();
    Open();
    // A second opening must not add a second listener, or each change of bet would be handled
    // twice.
    EXPECT_EQ(choose.Count(), listening);
    ctrl->del_onMachineExit.Invoke();
    EXPECT_EQ(choose.Count(), listening - 1);
    choose.Invoke(300);
    // Had the table still listened, a bet of 300 for 25 hands would have put 7,500 here.
    EXPECT_EQ(multi->txtTotalBet->text(), "2,500");
}

TEST_F(MultiPlayRound, WinNameOfAnEarlierRoundDoesNotClearTheNextOne) {
    ExtraCardsGroup& frame = Frame(0);
    Win first;
    first.winType = WinType::TWO_PAIR;
    frame.GroupWin(first);
    RunSeconds(1);
    frame.ResetGroup();
    Win second;
    second.winType = WinType::FLUSH;
    frame.GroupWin(second);
    // The first name would be cleared 1.5 s after it was set, which falls in the middle of this
    // second. The second name is then just one second old and must still stand at full size.
    RunSeconds(1);  // past the first name's 1.5 s
    EXPECT_EQ(frame.txtWin->text(), "FLUSH");
    EXPECT_NEAR(frame.txtWin->gameObject().localScale().x, 1, 1e-4);
}

TEST_F(MultiPlayRound, AWinNameReadsOnALabelOfTheWinsColour) {
    ExtraCardsGroup& frame = Frame(0);
    struct Case {
        eng::Color winColor;
        eng::Color letters;
    };
    // The two colours take different letters, dark on yellow and light on the third group colour,
    // so a fixed letter colour would fail one of the cases.
    for (const Case& c : {Case{MyColor::yellow, ExtraCardsGroup::kDarkLetters},
                          Case{MyColor::extraGroupColor[2], ExtraCardsGroup::kLightLetters}}) {
        Win win;
        win.winType = WinType::FULL_HOUSE;
        win.winColor = c.winColor;
        frame.GroupWin(win);
        EXPECT_EQ(frame.txtWin->plateColor(), c.winColor);
        EXPECT_EQ(frame.txtWin->color(), c.letters);
    }
}

TEST_F(MultiPlayRound, EveryWinNameFitsItsLabelInTypeOfAtLeastSixteen) {
    // The measuring below needs real font data, so the fonts are loaded before the label is read.
    test_fonts::Load();
    const eng::Text& label = *Frame(0).txtWin;
    EXPECT_GE(label.fontSize(), 16);
    EXPECT_FALSE(label.bestFit()) << "a long name must not shrink below the size";
    const eng::Vec2 box = label.gameObject().rectSize();
    const eng::TextStyle style{.size = label.fontSize(), .wrap = true, .lineSpacing = label.lineSpacing()};
    for (std::string_view enumerator : EnumNameTable<WinType>::names) {
        if (enumerator == "NONE") continue;
        // The names come from the enum's own table, so the lookup finds a value for each and can
        // be dereferenced.
        const std::string name = MachineCtrl::GetPayStr(*EnumFromName<WinType>(enumerator));
        // Wraps at the label's width with practically no limit on height, so a name with too many
        // lines shows up as too tall. The width check catches a single word that can't be broken
        // to fit.
        const eng::TextMetrics used = eng::MeasureText(label.font(), name, style, {box.x, 1e9f});
        EXPECT_LE(used.size.x, box.x) << name;
        EXPECT_LE(used.size.y, box.y) << name;
    }
}

}  // namespace
