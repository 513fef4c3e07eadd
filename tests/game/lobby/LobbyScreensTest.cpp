/*
 * Drives the lobby by taps and keys and checks what is shown at chosen moments. The tests follow
 * the path from the main screen to a mode's list, on to a table and back, then look at the parts
 * around it: the back sound, the paging of the list, the coin and experience displays, and the
 * Christmas decorations. Time moves only through RunSeconds and Frames, so many checks come in
 * pairs just before and just after an animation should finish. Changing an animation's length
 * means changing these waits as well.
 */
#include <gtest/gtest.h>

#include "CaseNames.h"
#include "LobbyFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/presentation/TipPanel.h"
#include "game/presentation/RecordingAudioDevice.h"
#include "game/presentation/SoundNames.h"

namespace {

class LobbyScreens : public LobbyFixture {};

TEST_F(LobbyScreens, AModeButtonSwitchesToItsListUnderFullCover) {
    eng::Image& cover = *ui->imgBigMask;
    TapOn("btnMultiPlay");
    // The change is checked from both sides: at 0.25 s the old screen is still there behind a
    // darkening cover, and at 0.35 s the list has replaced it with the cover fully opaque.
    this->RunSeconds(0.25);
    EXPECT_EQ(Screen(), "main");
    EXPECT_GT(cover.alpha(), 0.5f);
    this->RunSeconds(0.1);
    EXPECT_EQ(Screen(), "list");
    EXPECT_FALSE(Shown("lobby"));
    EXPECT_TRUE(Shown("objMultiPlayBG"));
    EXPECT_FALSE(Shown("objNormalPlayBG"));
    EXPECT_FALSE(Shown("objMultiStrikeBG"));
    EXPECT_TRUE(Shown("btnBack"));
    EXPECT_FLOAT_EQ(cover.alpha(), 1);
    this->RunSeconds(0.8);  // 1.15 s: the cover has lifted
    EXPECT_FALSE(cover.gameObject().activeSelf());
}

// Unlike a mode button, a game button changes the screen name with no wait. The list stays active
// behind the change, still there at 0.4 s and gone at 0.55 s.
TEST_F(LobbyScreens, AGameButtonOpensTheTableAtOnceAndDropsTheListHalfASecondLater) {
    OpenList("btnNormalPlay");
    TapOn("objNormalPlayBG/BONUS_POKER");
    EXPECT_EQ(Screen(), "table");
    EXPECT_EQ(ctrl->curLevel, LevelScene::BONUS_POKER);
    this->RunSeconds(0.4);
    EXPECT_TRUE(Shown("LevelChoosePanel"));
    this->RunSeconds(0.15);
    EXPECT_FALSE(Shown("LevelChoosePanel"));
    EXPECT_FALSE(Shown("lobby"));
    EXPECT_TRUE(Shown("btnBack"));
}

// Back on the table is refused while the hand is not over; the refusal keeps the table.
struct BackCase {
    // The first two fields are put on the controller by hand, and the third is the outcome
    // expected from that pair.
    DealState state;
    bool cardsMoving;
    bool staysOnTable;
};

class BackOnTheTable : public BasicLobbyFixture<::testing::TestWithParam<BackCase>> {};

TEST_P(BackOnTheTable, WaitsForTheHandToEnd) {
    OpenList("btnNormalPlay");
    TapOn("objNormalPlayBG/JACKS_OR_BETTER");
    this->RunSeconds(kExchangeSeconds);
    // Set directly rather than by playing, which allows pairs that would be hard to catch in a
    // running round.
    ctrl->dealState = GetParam().state;
    ctrl->objGameMask->SetActive(GetParam().cardsMoving);
    TapOn("btnBack");
    this->RunSeconds(kExchangeSeconds);
    EXPECT_EQ(Screen(), GetParam().staysOnTable ? "table" : "list");
    EXPECT_EQ(Shown("tipPanel"), GetParam().staysOnTable);
    if (GetParam().staysOnTable) {
        EXPECT_EQ(TextOf("txtTip"), UILobby::kFinishDealsTip);
    }
}

// The two Draw cases differ only in whether cards are moving, which shows that Draw by itself does
// not refuse: with the cards still, back leaves for the list.
INSTANTIATE_TEST_SUITE_P(States, BackOnTheTable,
                         ::testing::Values(BackCase{DealState::WaitDraw, false, true},
                                           BackCase{DealState::Deal, true, true},
                                           BackCase{DealState::Draw, true, true},
                                           // between two multi-strike levels
                                           BackCase{DealState::Draw, false, false}),
                         CaseNames<BackCase>([](const BackCase& c) {
                             // The state alone would name two cases "Draw", and test names must
                             // differ, so the card movement is added.
                             return std::string(EnumName(c.state)) + (c.cardsMoving ? " cards moving" : " cards still");
                         }));

TEST_F(LobbyScreens, BackLeadsFromTheTableToItsListAndFromTheListToTheMainScreen) {
    OpenList("btnNormalPlay");
    TapOn("objNormalPlayBG/BONUS_POKER");
    this->RunSeconds(kExchangeSeconds);
    ASSERT_EQ(Screen(), "table");
    int exits = 0;
    ctrl->del_onMachineExit.Add([&] { ++exits; });
    this->Frames(1);
    eng::Input::PressKey(eng::Key::Escape);
    this->RunSeconds(kExchangeSeconds);
    // Exactly one call: listeners must not hear of the same exit twice.
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(Screen(), "list");
    EXPECT_TRUE(Shown("objNormalPlayBG"));
    EXPECT_FALSE(ctrl->gameObject().activeSelf());
    TapOn("btnBack");
    this->RunSeconds(kExchangeSeconds);
    EXPECT_EQ(Screen(), "main");
    EXPECT_FALSE(Shown("btnBack"));
    // The main screen is the last step back, so another press must leave it in place.
    eng::Input::PressKey(eng::Key::Escape);
    this->RunSeconds(kExchangeSeconds);
    EXPECT_EQ(Screen(), "main");
}

class LobbySounds : public LobbyFixture {
protected:
    // Made before the lobby's SetUp loads its clips.
    LobbySounds() {
        for (const char* clip : sound::kClipNames) audio.device->files.insert(SoundManager::ClipPath(clip));
    }
    // Counts every start of the clip since the device was made, so a caller has to compare two
    // counts.
    long Started(const char* clip) const {
        const auto& clips = audio.device->clips;
        return std::count_if(clips.begin(), clips.end(),
                             [&](const auto& played) { return played.path == SoundManager::ClipPath(clip); });
    }
    InstalledAudio audio;
};

// The table's back and the lobby's both sound the back clip; two aligned copies would clip.
TEST_F(LobbySounds, LeavingATableSoundsTheBackClipOnce) {
    OpenList("btnNormalPlay");
    TapOn("objNormalPlayBG/BONUS_POKER");
    this->RunSeconds(kExchangeSeconds);
    // The taps that led here may have sounded clips too, so only the difference from this point on
    // is judged.
    const long before = Started(sound::names::kBtnLucky);
    TapOn("btnBack");
    this->RunSeconds(kExchangeSeconds);
    ASSERT_EQ(Screen(), "list");
    EXPECT_EQ(Started(sound::names::kBtnLucky), before + 1);
}

// Ten games make four columns, two in view: two whole pages, the arrow of the
// end in view disabled.
TEST_F(LobbyScreens, PagingMovesTheRowAWholeViewAtATimeAndTheArrowsStopAtItsEnds) {
    OpenList("btnNormalPlay");
    eng::SceneObject& row = Object("objNormalPlayBG/transRow");
    const float start = row.localPosition().x;
    // Looked up afresh at each call, so the answer reflects the arrow's state at that moment.
    const auto leftOn = [&] { return Object("btnLeft").GetComponent<eng::Button>()->interactable(); };
    const auto rightOn = [&] { return Object("btnRight").GetComponent<eng::Button>()->interactable(); };
    EXPECT_FALSE(leftOn());
    EXPECT_TRUE(rightOn());
    // Calls the handler directly, since the arrow is disabled here. The row must stop at its end
    // even when the handler runs.
    ui->levelChoosePanel->OnBtnLeft();
    this->RunSeconds(0.3);
    EXPECT_FLOAT_EQ(row.localPosition().x, start);
    // The first press moves the row by two steps to its end, and the second must leave it there,
    // so both passes expect the same position.
    for (int press = 1; press <= 2; ++press) {
        ui->levelChoosePanel->OnBtnRight();
        this->RunSeconds(0.3);
        EXPECT_FLOAT_EQ(row.localPosition().x, start - 2 * LevelChoosePanel::kPageStep) << press;
    }
    EXPECT_TRUE(leftOn());
    EXPECT_FALSE(rightOn());
    TapOn("btnLeft");
    this->RunSeconds(0.3);
    EXPECT_FLOAT_EQ(row.localPosition().x, start);
    EXPECT_FALSE(leftOn());
}

TEST_F(LobbyScreens, TheCoinDisplayCountsToANewTotalInHalfASecond) {
    this->RunSeconds(0.4);  // the count up from 0 as the lobby opened
    EXPECT_EQ(TextOf("txtTotalCoins"), "20,000");
    data->TotalCoins(45000);
    // Halfway through, the text must be neither the old total nor the new one. The next wait
    // brings the time to 0.52 s, just past the end of the count.
    this->RunSeconds(0.25);
    EXPECT_NE(TextOf("txtTotalCoins"), "20,000");
    EXPECT_NE(TextOf("txtTotalCoins"), "45,000");
    this->RunSeconds(0.27);
    EXPECT_EQ(TextOf("txtTotalCoins"), "45,000");
}

TEST_F(LobbyScreens, TheExperienceBarGrowsToTheShareEarnedAndTheBadgeShowsTheLevel) {
    eng::Image& fill = *ui->imgExpFill;
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0);
    // 10 of 20 points fill half the bar, so it should settle at 0.5. At 0.5 s it must still be on
    // its way, and by 1.05 s it has arrived.
    data->AddExp(1);  // 10 of the 20 points that lead to level 2
    this->RunSeconds(0.5);
    EXPECT_GT(fill.fillAmount(), 0.2f);
    EXPECT_LT(fill.fillAmount(), 0.5f);
    this->RunSeconds(0.55);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.5f);
    // The second award completes the 20 points, so the level rises to 2 and the bar starts again
    // from empty.
    data->AddExp(1);
    this->RunSeconds(1.05);
    EXPECT_EQ(TextOf("txtPlayerLevel"), "2");
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0);
}

// A moment and whether it falls in the period. The check takes the date as an argument, so these
// cases need no scene or clock.
struct ChristmasCase {
    eng::DateTime now;
    bool christmas;
};

class ChristmasPeriod : public ::testing::TestWithParam<ChristmasCase> {};

TEST_P(ChristmasPeriod, RunsFrom23DecemberThrough7January) {
    EXPECT_EQ(UILobby::IsChristmasPeriod(GetParam().now), GetParam().christmas) << GetParam().now.ToString();
}

// The period crosses the year's end, so both sides of New Year are included. The last second of 22
// December and the first moment of 8 January lie just outside it.
INSTANTIATE_TEST_SUITE_P(
    Dates, ChristmasPeriod,
    ::testing::Values(ChristmasCase{eng::DateTime::FromParts(2026, 12, 22, 23, 59, 59), false},
                      ChristmasCase{eng::DateTime::FromParts(2026, 12, 23, 0, 0, 1), true},
                      ChristmasCase{eng::DateTime::FromParts(2026, 12, 31, 23, 59, 59), true},
                      ChristmasCase{eng::DateTime::FromParts(2027, 1, 1), true},
                      ChristmasCase{eng::DateTime::FromParts(2027, 1, 7, 23, 59, 59), true},
                      ChristmasCase{eng::DateTime::FromParts(2027, 1, 8), false},
                      ChristmasCase{eng::DateTime::FromParts(2027, 6, 1), false}),
    CaseNames<ChristmasCase>([](const ChristmasCase& c) { return c.now.ToString(); }));

TEST_F(LobbyScreens, OutsideChristmasTheDecorationsAreHidden) {
    // An empty list would let the loop below pass without checking anything. The fixture's clock
    // stands at 1 June, well outside the period.
    ASSERT_FALSE(ui->ChristmasSkin.empty());
    EXPECT_FALSE(ui->ISChristmas);
    for (const auto& decoration : ui->ChristmasSkin) EXPECT_FALSE(decoration->activeSelf()) << decoration->name();
}

}  // namespace
