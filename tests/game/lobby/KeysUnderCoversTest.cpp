/*
 * Presses keys at the table while something lies over it, then again once it is gone.
 * KeysUnderCovers runs each of its tests once per Cover value: PutCover raises the cover, the keys
 * must change nothing, RemoveCover takes it away, and the same kind of key must then work. The
 * second half matters as much as the first, since it shows that the cover was what held the key
 * back. BackWithAPanelOpen covers the opposite case, where the back key does act, but only on the
 * open panel.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "LobbyFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/machines/MyCard.h"
#include "game/presentation/TipPanel.h"
#include "game/machines/MachineNormalPlay.h"
#include "game/presentation/AnimTool.h"
#include "game/progress/UIChooseBetPanel.h"

// A key acts exactly when a tap on the control it stands for would: under
// the screen-change cover, the big-win panel, the tip panel or a panel's
// dimming mask no table key does anything; on top, each acts as its control.
namespace {

enum class Cover { ScreenChange, BigWin, Tip, BetPanel };

struct CoverCase {
    const char* what;
    Cover cover;
};

class KeysUnderCovers : public BasicLobbyFixture<::testing::TestWithParam<CoverCase>> {
protected:
    // Waits out the screen change into the table, so that its own cover is gone before a test puts
    // up another.
    void SetUp() override {
        BasicLobbyFixture::SetUp();
        OpenList("btnNormalPlay");
        Object("objNormalPlayBG/JACKS_OR_BETTER").GetComponent<LevelChooseButton>()->GotoLevel();
        RunSeconds(kExchangeSeconds);
        machine = runtime.scenes().FindObjectOfType<MachineNormalPlay>();
        tip = TipPanel::Find();
    }

    // The key is handled during a frame, so one has to run before the caller checks the outcome.
    void Press(eng::Key key) {
        eng::Input::PressKey(key);
        Frames(1);
    }

    void PutCover() {
        switch (GetParam().cover) {
            // Empty callbacks run the cover animation alone, leaving the screen as it is.
            case Cover::ScreenChange: ui->PanelExchangeAnim([] {}, [] {}); break;
            case Cover::BigWin: tip->ShowWinPanelWithString(true, 5000, ""); break;
            case Cover::Tip: tip->ShowTipPanelWithString("A TIP"); break;
            case Cover::BetPanel: ctrl->chooseBetPanel->ShowPanel(true); break;
        }
        RunSeconds(0.15);  // still fading or popping in: covered all the same
    }

    void RemoveCover() {
        switch (GetParam().cover) {
            // This cover lifts by itself. The wait below, 1.2 s, outlasts the 1.1 s the change
            // takes.
            case Cover::ScreenChange: break;
            case Cover::BigWin: tip->ShowWinPanelWithString(false, 0, ""); break;
            case Cover::Tip: tip->ClosePanel(*tip->tipPanel); break;
            case Cover::BetPanel: ctrl->chooseBetPanel->ClosePanel(); break;
        }
        RunSeconds(kExchangeSeconds);
    }

    // One digit per card in order, 1 for held: "0 1 0 0 1" means the second and fifth cards are
    // held.
    std::string Held() const { return MyCard::HeldText(machine->CardsInPlay()); }

    static constexpr std::array<eng::Key, 5> kCardKeys{eng::Key::Num1, eng::Key::Num2, eng::Key::Num3,
                                                       eng::Key::Num4, eng::Key::Num5};
    MachineNormalPlay* machine = nullptr;
    TipPanel* tip = nullptr;
};

TEST_P(KeysUnderCovers, DealKeysActOnlyWhenTheDealButtonIsOnTop) {
    // Read before the cover goes up, so a charge made behind it shows as a difference.
    const std::int64_t coins = data->TotalCoins();
    PutCover();
    for (eng::Key key : {eng::Key::Return, eng::Key::Space}) Press(key);
    EXPECT_EQ(ctrl->dealState, DealState::Idle);
    EXPECT_EQ(data->TotalCoins(), coins) << "a hand was charged behind the cover";

    RemoveCover();
    Press(eng::Key::Space);
    EXPECT_EQ(ctrl->dealState, DealState::Deal);
    EXPECT_LT(data->TotalCoins(), coins);
}

TEST_P(KeysUnderCovers, CardKeysHoldOnlyWhenTheirCardsAreOnTop) {
    // The hand is dealt with nothing in the way, because cards can only be held once the state is
    // WaitDraw.
    Press(eng::Key::Return);
    RunSeconds(0.6);
    ASSERT_EQ(ctrl->dealState, DealState::WaitDraw);
    PutCover();
    for (eng::Key key : kCardKeys) Press(key);
    // With a hand waiting, this key would draw if it got through, so the state checked below must
    // still be WaitDraw.
    Press(eng::Key::Return);
    EXPECT_EQ(Held(), "0 0 0 0 0");
    EXPECT_EQ(ctrl->dealState, DealState::WaitDraw);

    RemoveCover();
    Press(eng::Key::Num2);
    Press(eng::Key::Num5);
    EXPECT_EQ(Held(), "0 1 0 0 1");
}

TEST_P(KeysUnderCovers, BackLeavesTheTableOnlyWhenTheBackControlIsOnTop) {
    PutCover();
    Press(eng::Key::Escape);
    // Leaving takes a whole screen change, so checking sooner could miss a key that had slipped
    // through.
    RunSeconds(kExchangeSeconds);
    EXPECT_EQ(Screen(), "table");

    RemoveCover();
    Press(eng::Key::Escape);
    RunSeconds(kExchangeSeconds);
    EXPECT_EQ(Screen(), "list");
}

INSTANTIATE_TEST_SUITE_P(Covers, KeysUnderCovers,
                         ::testing::Values(CoverCase{"ScreenChangeCover", Cover::ScreenChange},
                                           CoverCase{"BigWinPanel", Cover::BigWin}, CoverCase{"TipPanel", Cover::Tip},
                                           CoverCase{"BetPanelMask", Cover::BetPanel}),
                         [](const ::testing::TestParamInfo<CoverCase>& info) { return std::string(info.param.what); });

// Back with a panel open closes that panel and does nothing else, wherever it was opened.
struct PanelCase {
    // The text becomes part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* what;
    const char* panel;
    bool onTable;
};

class BackWithAPanelOpen : public BasicLobbyFixture<::testing::TestWithParam<PanelCase>> {};

TEST_P(BackWithAPanelOpen, ClosesOnlyThePanel) {
    const PanelCase& c = GetParam();
    if (c.onTable) {
        OpenList("btnMultiStrike");
        Object("objMultiStrikeBG/MULTISTRIKE_JACKES_OR_BETTER").GetComponent<LevelChooseButton>()->GotoLevel();
        RunSeconds(kExchangeSeconds);
    }
    // Taken after the table is opened and before the panel is, so the last check compares with the
    // screen the panel was opened over.
    const std::string screen = Screen();
    if (std::string(c.panel) == "UIChooseBetPanel") ctrl->chooseBetPanel->ShowPanel(true);
    if (std::string(c.panel) == "payTable") TapOn("MachineMultiStrike/btnPays");
    if (std::string(c.panel) == "UISettingPanel") TapOn("btnSettings");
    RunSeconds(0.6);
    // The pay table is looked up by its path under the machine, while the other panels are found
    // by their own names. The reference is kept because the same object is checked again after
    // closing.
    eng::SceneObject& panel = std::string(c.panel) == "payTable" ? Object("MachineMultiStrike/payTable") : Object(c.panel);
    ASSERT_TRUE(panel.activeInHierarchy());

    eng::Input::PressKey(eng::Key::Escape);
    RunSeconds(kExchangeSeconds);
    EXPECT_FALSE(panel.activeInHierarchy());
    // The panels share one dimming mask. Left active, it would go on covering the controls
    // beneath.
    EXPECT_FALSE(AnimTool::instance()->mask->gameObject().activeInHierarchy());
    EXPECT_EQ(Screen(), screen);
}

INSTANTIATE_TEST_SUITE_P(Panels, BackWithAPanelOpen,
                         ::testing::Values(PanelCase{"BetLadderOnTheTable", "UIChooseBetPanel", true},
                                           PanelCase{"PaysOnTheTable", "payTable", true},
                                           PanelCase{"SettingsOnTheMainScreen", "UISettingPanel", false}),
                         [](const ::testing::TestParamInfo<PanelCase>& info) { return std::string(info.param.what); });

}  // namespace
