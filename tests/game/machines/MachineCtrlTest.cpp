/*
 * Drives the table controller through opening games, betting, dealing and drawing, and reads the
 * results from its public state, the scene objects and the state report. Much of it depends on
 * time: logos fade before the table shows, and a mask blocks input while cards move, so the tests
 * run the clock to points just before and after each change. The closing parameterised test
 * interrupts rounds in three play modes by opening the game again and expects a clean, playable
 * table.
 */
#include "game/machines/MachineCtrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/services/StateReport.h"
#include "engine/ui/Image.h"
#include "game/machines/PayTable.h"
#include "game/machines/Win.h"
#include "game/presentation/TipPanel.h"
#include "game/machines/TableFixture.h"
#include "game/machines/TableMachine.h"

namespace {

using Controller = TableFixture;

// Copies the reported pairs into a map for lookup by name. If a key is reported twice the later
// value wins, and a missing one makes at() throw, which fails the test.
std::map<std::string, std::string> State() {
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : eng::StateReport::Values()) values[key] = value;
    return values;
}

TEST_F(Controller, TheTableStaysHiddenUntilAGameOpens) {
    EXPECT_FALSE(ctrl->gameObject().activeSelf());
    EXPECT_EQ(ctrl->listBaseCards.size(), 52u);
    EXPECT_FALSE(ctrl->objGameMask->activeSelf());
    // Neither logo lies over the lobby before a game opens.
    EXPECT_FALSE(ctrl->imgLogo->gameObject().activeInHierarchy());
    EXPECT_FALSE(ctrl->imgLogo2->gameObject().activeInHierarchy());
    // The list holds references and not plain pointers, so the machine is wrapped in one before it
    // is searched for.
    EXPECT_NE(std::find(ctrl->machines.begin(), ctrl->machines.end(), eng::Ref<TableMachine>(machine)),
              ctrl->machines.end());
}

TEST_F(Controller, TheNextMultiplierCountsUpToFiveAndWrapsToOne) {
    Open();
    std::string seen;
    for (int press = 0; press < 6; ++press) {
        ctrl->OnBtnNextBetId();
        seen += std::to_string(ctrl->curBetId);
        Frames(1);  // a press a frame, as taps come
    }
    // The count starts at 1, so six presses read 2, 3, 4, 5, then wrap to 1 and go on to 2.
    EXPECT_EQ(seen, "234512");
    EXPECT_EQ(ClipCount("deal"), 6);
}

TEST_F(Controller, OpeningAGameStartsAtMultiplierOneAndIdleWhateverCameBefore) {
    Open();
    // Leaves plenty behind for the next game to clear: a multiplier of 3, a dealt hand and a held
    // card, with the draw still to come.
    ctrl->OnBtnNextBetId();
    ctrl->OnBtnNextBetId();
    DealAndWait();
    Card(2).OnTouched();
    ASSERT_EQ(ctrl->dealState, DealState::WaitDraw);

    Open(LevelScene::DEUCES_WILD);
    EXPECT_EQ(ctrl->curBetId, 1);
    EXPECT_EQ(ctrl->dealState, DealState::Idle);
    EXPECT_EQ(ctrl->curLevel, LevelScene::DEUCES_WILD);
    EXPECT_EQ(ctrl->wildType, CardType::_2);
    EXPECT_EQ(ctrl->curMachine.get(), machine);
    EXPECT_EQ(ctrl->payTable.get(), machine->payTable.get());
    // Compares the number of win rules, not the rules themselves.
    EXPECT_EQ(ctrl->del_checkWin.size(), Win::GetDelegateByTable(*machine->payTable).size());
    EXPECT_EQ(Hand(), "-- -- -- -- --");
    EXPECT_EQ(Held(), "0 0 0 0 0");
    EXPECT_EQ(TextOf("btnNextBetId"), "BET 1");
}

TEST_F(Controller, TheTableAppearsWhenTheLogosHaveFadedIn) {
    ctrl->ResetMachine(LevelScene::JACKS_OR_BETTER, PlayMode::NormalPlay);
    EXPECT_TRUE(ctrl->gameObject().activeSelf());
    // The table is active from the start but scaled to nothing, so it stays out of sight until the
    // logo is fully in.
    EXPECT_EQ(ctrl->gameObject().localScale().x, 0);
    EXPECT_TRUE(ctrl->imgLogo->gameObject().activeSelf());
    EXPECT_EQ(ctrl->imgLogo->alpha(), 0);
    RunSeconds(0.45);
    EXPECT_EQ(ctrl->gameObject().localScale().x, 0);
    // This brings the time to 0.55 seconds; with the check at 0.45 it places the table's
    // appearance around the half second.
    RunSeconds(0.1);
    EXPECT_EQ(ctrl->gameObject().localScale().x, 1);
    EXPECT_FLOAT_EQ(ctrl->imgLogo->alpha(), 1);
    // By now, a little over two seconds in, the first logo has given way to the second, which is
    // on but still fully transparent.
    RunSeconds(1.5);
    EXPECT_FALSE(ctrl->imgLogo->gameObject().activeSelf());
    EXPECT_TRUE(ctrl->imgLogo2->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(ctrl->imgLogo2->alpha(), 0);
}

// The logos lie over the lobby beside the table: a table left mid-fade takes them along.
TEST_F(Controller, TheLogosGoWithTheTableWhenItIsLeftWhileTheyFade) {
    ctrl->ResetMachine(LevelScene::JACKS_OR_BETTER, PlayMode::NormalPlay);
    // Still inside the first logo's fade, which takes about half a second.
    RunSeconds(0.3);
    ctrl->gameObject().SetActive(false);
    // Long enough for an abandoned fade to have carried on and switched the second logo on, had it
    // not been stopped.
    RunSeconds(2);
    EXPECT_FALSE(ctrl->imgLogo->gameObject().activeSelf());
    EXPECT_FALSE(ctrl->imgLogo2->gameObject().activeSelf());

    Open();
    EXPECT_EQ(ctrl->gameObject().localScale().x, 1) << "the table opens again after its logos";
}

TEST_F(Controller, TheInputMaskCoversTheTableWhileCardsMove) {
    Open();
    ctrl->OnBtnDeal();
    EXPECT_TRUE(ctrl->objGameMask->activeSelf());
    // The mask has to drop between deal and draw, or the player could not touch cards to hold
    // them.
    RunSeconds(0.6);
    EXPECT_FALSE(ctrl->objGameMask->activeSelf());
    ctrl->OnBtnDeal();
    EXPECT_TRUE(ctrl->objGameMask->activeSelf());
    RunSeconds(1);
    EXPECT_FALSE(ctrl->objGameMask->activeSelf());
}

TEST_F(Controller, ABigWinIsFiveTimesTheReferenceOrMore) {
    Open();
    eng::SceneObject& winPanel = Object("winPanel");
    Win win;
    win.winType = WinType::FULL_HOUSE;
    // One coin short of 5 x 100, so no panel; the 500 below shows that the limit itself counts as
    // a big win.
    win.winCoins = 499;
    ctrl->CheckBigWin(win, 100);
    EXPECT_FALSE(winPanel.activeSelf());
    win.winCoins = 500;
    ctrl->CheckBigWin(win, 100);
    EXPECT_TRUE(winPanel.activeSelf());
    EXPECT_EQ(TextOf("txtWinTip"), "FULL HOUSE");
}

// Where an object's rect lies in canvas units, scale included.
eng::Rect CanvasRect(const eng::SceneObject& object) {
    // Two opposite corners are carried through the object's full transform. Taking the smaller
    // coordinate and the absolute difference keeps the size positive even if a scale mirrors the
    // rect.
    const eng::Rect local = object.localRect();
    const eng::Vec2 a = object.localToWorld().Apply({local.x, local.y});
    const eng::Vec2 b = object.localToWorld().Apply({local.xMax(), local.yMax()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

TEST_F(Controller, TheLongestBigWinTitleStaysInsideThePanelWhenGrown) {
    Open();
    Win win;
    win.winType = WinType::JACKS_OR_BETTER;
    win.winCoins = 500;
    ctrl->CheckBigWin(win, 100);
    RunSeconds(0.5);  // the title has grown and not yet settled
    eng::SceneObject& title = Object("winPanel/txtWinTip");
    // Confirms that the clock stopped while the title was near its largest. Measured at another
    // moment, it could fit the panel without proving anything about its full size.
    ASSERT_NEAR(title.localScale().x, TipPanel::kTitleGrowScale, 0.05f);
    const eng::Rect panel = CanvasRect(Object("winPanel"));
    const eng::Rect grown = CanvasRect(title);
    EXPECT_GE(grown.x, panel.x);
    EXPECT_LE(grown.xMax(), panel.xMax());
    EXPECT_LE(grown.yMax(), panel.yMax());
}

TEST_F(Controller, TheDriverSeesTheTableState) {
    Open(LevelScene::DEUCES_WILD);
    ctrl->OnBtnNextBetId();
    // Forces five hearts from ace to ten, so the reported hand can be checked as exact text, where
    // a ten is written T.
    Force(CardType::_A, CardType::_K, CardType::_Q, CardType::_J, CardType::_10, true);
    DealAndWait();
    Card(0).OnTouched();
    Card(4).OnTouched();
    const auto state = State();
    EXPECT_EQ(state.at("dealState"), "WaitDraw");
    EXPECT_EQ(state.at("curBetId"), "2");
    EXPECT_EQ(state.at("curLevel"), "DEUCES_WILD");
    EXPECT_EQ(state.at("mode"), "NormalPlay");
    EXPECT_EQ(state.at("wildType"), "_2");
    EXPECT_EQ(state.at("hand"), "Ah Kh Qh Jh Th");
    // One digit for each card from left to right, 1 where it is held: here the first and last.
    EXPECT_EQ(state.at("held"), "1 0 0 0 1");
}

// Opening a game while the last one is mid-deal or mid-draw leaves nothing of
// it behind: no sequence runs on, the input mask is down, the controls take taps.
struct ReopenCase {
    // Becomes part of the test's name, so it may hold letters, digits and underscores but no
    // spaces.
    const char* what;
    PlayMode mode;
    LevelScene game;
    double dealtFor;  // seconds into the deal; past the deal, the draw is under way
};

class ReopenMidRound : public BasicTableFixture<::testing::TestWithParam<ReopenCase>> {};

TEST_P(ReopenMidRound, LeavesAPlayableTable) {
    const ReopenCase& c = GetParam();
    ctrl->ResetMachine(c.game, c.mode);
    RunSeconds(kOpeningSeconds);
    ctrl->OnBtnDeal();
    RunSeconds(c.dealtFor);
    // Decides which half of the round is interrupted. After 0.2 seconds the cards are still being
    // dealt and this is skipped; after 0.7 the hand waits, so a draw is started and given two
    // frames to get going.
    if (ctrl->dealState == DealState::WaitDraw) {
        ctrl->OnBtnDeal();
        Frames(2);
    }
    // Proves that cards are in motion; reopening a resting table would test nothing.
    ASSERT_TRUE(ctrl->objGameMask->activeSelf());

    ctrl->ResetMachine(c.game, c.mode);
    // Taken after the reset, since that is what sets the current machine. No time passes before
    // the next checks, so the mask and the buttons must be right at once.
    TableMachine& table = *ctrl->curMachine;
    EXPECT_FALSE(ctrl->objGameMask->activeSelf());
    for (eng::Button* control : {table.btnDeal.get(), table.btnChooseBet.get()})
        EXPECT_TRUE(control->interactable()) << control->gameObject().name();
    // Gives a leftover sequence time to show itself by turning a card or changing the state.
    RunSeconds(2);
    EXPECT_EQ(ctrl->dealState, DealState::Idle);
    EXPECT_EQ(MyCard::HandText(table.CardsInPlay()), "-- -- -- -- --");  // no card turned up since

    // A table can look idle and still refuse to play, so a new deal has to start as well.
    ctrl->OnBtnDeal();
    EXPECT_EQ(ctrl->dealState, DealState::Deal);
}

// Each play mode appears twice with the same two times, once caught dealing and once drawing.
INSTANTIATE_TEST_SUITE_P(
    Modes, ReopenMidRound,
    ::testing::Values(ReopenCase{"SingleHandDealing", PlayMode::NormalPlay, LevelScene::JACKS_OR_BETTER, 0.2},
                      ReopenCase{"SingleHandDrawing", PlayMode::NormalPlay, LevelScene::JACKS_OR_BETTER, 0.7},
                      ReopenCase{"MultiHandDealing", PlayMode::MultiPlay, LevelScene::MULTIPLAY_DEUCES_WILD, 0.2},
                      ReopenCase{"MultiHandDrawing", PlayMode::MultiPlay, LevelScene::MULTIPLAY_DEUCES_WILD, 0.7},
                      ReopenCase{"MultiStrikeDealing", PlayMode::MultiStrike, LevelScene::MULTISTRIKE_DEUCES_WILD, 0.2},
                      ReopenCase{"MultiStrikeDrawing", PlayMode::MultiStrike, LevelScene::MULTISTRIKE_DEUCES_WILD, 0.7}),
    [](const ::testing::TestParamInfo<ReopenCase>& info) { return std::string(info.param.what); });

}  // namespace
