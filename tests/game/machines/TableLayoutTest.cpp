// Nothing the player must read lies under something else on the tables:
// checked by the rects the objects are drawn in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TestFonts.h"
#include "engine/render/Fonts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/CanvasRects.h"
#include "game/machines/PayTable.h"
#include "game/presentation/TipPanel.h"
#include "game/machines/ExtraCardsGroup.h"
#include "game/machines/MachineMultiPlay.h"
#include "game/machines/MachineMultiStrike.h"
#include "game/machines/MultiPlayResult.h"
#include "game/machines/MultiPlayResultPanel.h"
#include "game/machines/MultiTableFixture.h"
#include "game/machines/StrikeCardsGroup.h"

namespace {

using C = CardType;
using canvas_rects::Overlap;

// What a mini tip must never cover: cards, their hold markers, the meters.
void ExpectClearOf(const eng::SceneObject& tip, const std::vector<MyCard*>& cards,
                   const std::vector<eng::SceneObject*>& meters) {
    // A hidden tip would make the checks below meaningless. The ASSERT leaves only this helper,
    // not the test that called it.
    ASSERT_TRUE(tip.activeInHierarchy());
    for (const MyCard* card : cards) {
        EXPECT_FALSE(Overlap(tip, card->gameObject())) << card->gameObject().name();
        // The hold marker is checked on its own because its rect need not lie within the card's.
        EXPECT_FALSE(Overlap(tip, card->imgHeld->gameObject())) << card->gameObject().name();
    }
    for (const eng::SceneObject* meter : meters) EXPECT_FALSE(Overlap(tip, *meter)) << meter->name();
}

// Shows the tip a bet unlock shows and checks it against the cards of the machine on show.
#define EXPECT_MINI_TIP_CLEAR_OF(machineName, cards)                                                   \
    do {                                                                                                \
        TipPanel::Find()->ShowMiniTipPanelWithString("YOU UNLOCKED NEW BET");                          \
        RunSeconds(0.6);                                                                                \
        ExpectClearOf(Object("miniTipPanel"), cards,                                                    \
                      {&Object(machineName "/winMeter"), &Object(machineName "/creditsMeter")});        \
    } while (false)

// Sets the holds directly rather than by touch, so that every marker shows at once, the most
// crowded the hand can be.
void HoldAll(const std::vector<MyCard*>& cards) {
    for (MyCard* card : cards) card->IsHeld(true);
}

// Checks the single-hand table with all five markers on, first against the return line of the pay
// table and then against the mini tip.
TEST_F(TableFixture, TheReturnLineAndTheMiniTipsKeepClearOfTheHand) {
    Open();
    DealAndWait();
    HoldAll(machine->CardsInPlay());
    // One frame lets the markers appear and take their places before the rects are read.
    Frames(1);
    const eng::SceneObject& line = machine->payTable->txtReturn->gameObject();
    for (const MyCard* card : machine->CardsInPlay()) {
        // Proves that the marker is really on show, so the overlap check cannot pass on a hidden
        // one.
        ASSERT_TRUE(card->imgHeld->gameObject().activeInHierarchy());
        EXPECT_FALSE(Overlap(line, card->imgHeld->gameObject())) << card->gameObject().name();
    }
    EXPECT_MINI_TIP_CLEAR_OF("MachineNormalPlay", machine->CardsInPlay());
}

// The multi-hand table, opened with Jacks or Better, and calls that gather its cards and tally
// rows.
class MultiPlayLayout : public MultiTableFixture<MachineMultiPlay> {
protected:
    void SetUp() override {
        MultiTableFixture::SetUp();
        OpenGame(LevelScene::MULTIPLAY_JACKES_OR_BETTER, PlayMode::MultiPlay);
    }
    // The main hand first, then each extra hand, including those the chosen count of hands keeps
    // hidden. The pointers stay owned by the machine.
    std::vector<MyCard*> EveryCard() const {
        std::vector<MyCard*> cards = multi->CardsInPlay();
        for (const auto& hand : multi->listExtraCards)
            for (const auto& card : hand) cards.push_back(card.get());
        return cards;
    }
    // Three jacks dealt and held, so every hand wins; returns once the round is paid.
    void PlayThreeJacksHeld() {
        // The 5 and the 8 are left to be replaced; the three jacks alone already win in this game.
        Force(C::_J, C::_J, C::_J, C::_5, C::_8);
        ctrl->OnBtnDeal();
        RunSeconds(0.8);
        // A forced draw replaces held cards too, so forcing has to end before the second press or
        // the holds would not count.
        ctrl->isSetResult = false;
        for (int p = 0; p < 3; ++p) multi->cards[static_cast<std::size_t>(p)]->OnTouched();
        ctrl->OnBtnDeal();
        // A result above 0 means that the state was reached. A failure here returns only from this
        // helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_GT(FramesUntil(DealState::Idle), 0);
    }
    // All the rows of the result panel, shown or not, in the panel's order.
    std::vector<eng::SceneObject*> TallyRows() const {
        std::vector<eng::SceneObject*> rows;
        for (const auto& row : multi->resultPanel->results) rows.push_back(&row->gameObject());
        return rows;
    }
};

// Holds the main hand so that its markers are on show too, then tests the tip against the main
// hand and the mini hands together.
TEST_F(MultiPlayLayout, TheMiniTipShowsOnTheTallyAwayFromEveryHand) {
    ctrl->OnBtnDeal();
    RunSeconds(0.8);
    HoldAll(multi->CardsInPlay());
    EXPECT_MINI_TIP_CLEAR_OF("MachineMultiPlay", EveryCard());
}

// Turns on twelve tally rows by hand, whatever was won, and tests them against the markers of the
// main hand and the mini hands at each count.
TEST_F(MultiPlayLayout, TheTallyLiesBetweenTheGridAndTheMainHandAtEveryCountOfHands) {
    constexpr int kKinds = 12;  // more kinds of win than any round shows
    const auto rows = TallyRows();
    for (const int hands : {5, 10, 15, 25}) {
        // Comes first in the loop because a change of hands clears the holds and hides the rows;
        // both are set again after it.
        multi->OnBtnHands(hands);
        HoldAll(multi->CardsInPlay());
        for (int i = 0; i < kKinds; ++i) rows[static_cast<std::size_t>(i)]->SetActive(true);
        Frames(1);
        for (int i = 0; i < kKinds; ++i) {
            const eng::SceneObject& row = *rows[static_cast<std::size_t>(i)];
            for (const MyCard* card : multi->CardsInPlay())
                EXPECT_FALSE(Overlap(row, card->imgHeld->gameObject())) << hands << " hands, row " << i;
            for (const auto& hand : multi->listExtraCards) {
                // Mini hands beyond the chosen count stay in the list but are hidden, and take no
                // room.
                if (!hand[0]->gameObject().activeInHierarchy()) continue;
                // The parent of a hand's first card holds the whole mini hand, so one check covers
                // all its cards.
                EXPECT_FALSE(Overlap(row, *hand[0]->gameObject().parent())) << hands << " hands, row " << i;
            }
        }
    }
}

// Measures one mini hand, place by place, with the widest rank written on every card.
TEST_F(MultiPlayLayout, EveryMiniCardShowsItsRankWhole) {
    // The real fonts are needed, since PreferredSize measures the letters.
    test_fonts::Load();
    Frames(1);
    const auto& hand = multi->listExtraCards[0];
    for (std::size_t p = 0; p < hand.size(); ++p) {
        eng::Text& name = *hand[p]->txtCardName;
        name.SetText("10");  // the widest rank
        EXPECT_LE(name.PreferredSize().x, name.gameObject().rectSize().x) << "the letters fit their rect";
        const eng::Rect card = canvas_rects::Of(hand[p]->gameObject());
        const eng::Rect rank = canvas_rects::Of(name.gameObject());
        // Half a unit of slack on either side allows for rounding in the layout.
        EXPECT_GE(rank.x, card.x - 0.5f) << p;
        EXPECT_LE(rank.xMax(), card.xMax() + 0.5f) << p;
        // The last card has no neighbour on its right that could cover its rank.
        if (p + 1 == hand.size()) continue;
        EXPECT_FALSE(Overlap(rank, canvas_rects::Of(hand[p + 1]->gameObject()))) << p;
    }
}

// Plays a winning round first, so that there are holds, a state text, tally rows and win tags to
// clear.
TEST_F(MultiPlayLayout, AChangeOfHandsClearsTheLastRoundsMarks) {
    ASSERT_NO_FATAL_FAILURE(PlayThreeJacksHeld());
    // This and the next line prove that the marks were there; without them the checks after the
    // change could pass on an empty table.
    ASSERT_FALSE(multi->txtStateTip->text().empty());
    ASSERT_TRUE(multi->resultPanel->results[0]->gameObject().activeSelf());

    multi->OnBtnHands(-1);
    for (const MyCard* card : multi->CardsInPlay()) EXPECT_FALSE(card->IsHeld());
    EXPECT_EQ(multi->txtStateTip->text(), "");
    for (const auto& row : multi->resultPanel->results) EXPECT_FALSE(row->gameObject().activeSelf());
    for (const auto& frame : multi->extraCardsGroup) EXPECT_EQ(frame->txtWinTag->text(), "");
}

// The name pops over the hand, then stays on the tag under it: never both at once.
TEST_F(MultiPlayLayout, AWinningMiniHandKeepsItsWinsNameUnderItOnceThePopIsOver) {
    // Looks at the frames twice: as the round is paid, while names pop, and again three seconds
    // later.
    ASSERT_NO_FATAL_FAILURE(PlayThreeJacksHeld());
    // The loop skips frames without a popping name, so this count shows that at least one was
    // really checked.
    int popping = 0;
    for (const auto& frame : multi->extraCardsGroup) {
        if (!frame->gameObject().activeInHierarchy() || frame->txtWin->text().empty()) continue;
        ++popping;
        EXPECT_EQ(frame->txtWinTag->text(), "") << "the tag waits while " << frame->txtWin->text() << " pops";
    }
    EXPECT_GT(popping, 0);
    RunSeconds(3);  // the popped name is gone again
    for (const auto& frame : multi->extraCardsGroup) {
        if (!frame->gameObject().activeInHierarchy()) continue;
        EXPECT_EQ(frame->txtWin->text(), "");
        EXPECT_FALSE(frame->txtWinTag->text().empty()) << "three jacks held: every hand wins";
        // The tag's plate takes the colour of the win picture, so the two can be matched by eye.
        EXPECT_EQ(frame->txtWinTag->plateColor(), frame->imgWin->color());
    }
}

// The multi-strike table, opened with Jacks or Better, where each level has its own group of
// cards.
class MultiStrikeLayout : public MultiTableFixture<MachineMultiStrike> {
protected:
    void SetUp() override {
        MultiTableFixture::SetUp();
        OpenGame(LevelScene::MULTISTRIKE_JACKES_OR_BETTER, PlayMode::MultiStrike);
    }
    // Levels count from 0, the one a round starts on; k is not checked.
    std::vector<MyCard*> LevelCards(int k) const {
        std::vector<MyCard*> cards;
        for (const auto& card : multi->strikeCardsGroup[static_cast<std::size_t>(k)]->cards) cards.push_back(card.get());
        return cards;
    }
};

// The ranks 2 7 9 4 K make neither a pair nor a straight, and flush is off. Forcing stays on for
// the draw, so the drawn hand loses as well and the round ends on level 0.
TEST_F(MultiStrikeLayout, GameOverTakesTheLabelsPlaceBesideTheCards) {
    Force(C::_2, C::_7, C::_9, C::_4, C::_K);
    ctrl->OnBtnDeal();
    ASSERT_GT(FramesUntil(DealState::WaitDraw), 0);
    ctrl->OnBtnDeal();
    ASSERT_GT(FramesUntil(DealState::Idle), 0);
    Frames(1);
    ASSERT_EQ(multi->txtStateTip->text(), "GAME OVER");
    // The text sits in a box, and it is the box that could cover the cards, so its rect is the one
    // tested.
    const eng::SceneObject& box = *multi->txtStateTip->gameObject().parent();
    ASSERT_TRUE(box.activeInHierarchy());
    for (const MyCard* card : LevelCards(0)) EXPECT_FALSE(Overlap(box, card->gameObject())) << card->gameObject().name();
}

// Only level 0 is tested, since that is where the cards of a new round lie.
TEST_F(MultiStrikeLayout, TheMiniTipOfANewRoundCoversNoCardInPlay) {
    ctrl->OnBtnDeal();
    ASSERT_GT(FramesUntil(DealState::WaitDraw), 0);
    HoldAll(LevelCards(0));
    EXPECT_MINI_TIP_CLEAR_OF("MachineMultiStrike", LevelCards(0));
}

// Moves from the multi-strike table straight to the multi-hand one; each mode has its own name
// label, which must follow the game that was opened.
TEST_F(MultiStrikeLayout, TheTablesOfTheMultiModesNameTheirGame) {
    EXPECT_EQ(TextOf("MachineMultiStrike/txtGameName"), "JACKS OR BETTER");
    ctrl->ResetMachine(LevelScene::MULTIPLAY_DEUCES_WILD, PlayMode::MultiPlay);
    RunSeconds(kOpeningSeconds);
    EXPECT_EQ(TextOf("MachineMultiPlay/txtGameName"), "DEUCES WILD");
}

}  // namespace
