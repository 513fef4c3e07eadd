#include <gtest/gtest.h>

#include <string>

#include "LobbyFixture.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/presentation/AnimTool.h"
#include "game/progress/UIChooseBetPanel.h"

// The shared dimming mask lies behind the whole of the panel it serves: taps
// anywhere on the panel (its title, a label, bare background) keep it open,
// and only a tap outside it closes it.
namespace {

struct PanelCase {
    const char* what;
    const char* panel;  // the panel's object, as a path from the canvas
    const char* label;  // a text inside it that takes no taps of its own
};

class PanelTaps : public BasicLobbyFixture<::testing::TestWithParam<PanelCase>> {
protected:
    void OpenPanel() {
        const std::string panel = GetParam().panel;
        if (panel == "UISettingPanel") TapOn("btnSettings");
        if (panel == "UIChooseBetPanel") ctrl->chooseBetPanel->ShowPanel(true);
        if (panel == "MachineMultiStrike/payTable") {
            OpenList("btnMultiStrike");
            Object("objMultiStrikeBG/MULTISTRIKE_JACKES_OR_BETTER").GetComponent<LevelChooseButton>()->GotoLevel();
            RunSeconds(kExchangeSeconds);
            TapOn("MachineMultiStrike/btnPays");
        }
        RunSeconds(0.6);
    }

    // A point of the panel's own background, away from its content: a corner, inset.
    eng::Vec2 InsideCorner() {
        eng::SceneObject& panel = Object(GetParam().panel);
        const eng::Rect r = panel.localRect();
        return panel.localToWorld().Apply({r.x + 12, r.y + 12});
    }

    bool Open() { return Object(GetParam().panel).activeInHierarchy(); }
};

TEST_P(PanelTaps, TapsOnThePanelKeepItOpenAndATapBesideItClosesIt) {
    OpenPanel();
    ASSERT_TRUE(Open());
    const std::string panel = GetParam().panel;
    for (const std::string& part : {panel + "/" + GetParam().label, panel + "/" + "imgPanelBG"}) {
        TapOn(part);
        RunSeconds(0.5);
        EXPECT_TRUE(Open()) << "a tap on " << part << " closed the panel";
    }
    Tap(InsideCorner());
    RunSeconds(0.5);
    EXPECT_TRUE(Open()) << "a tap on the panel's bare corner closed it";

    Tap({6, 6});
    RunSeconds(0.5);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(AnimTool::instance()->mask->gameObject().activeInHierarchy());
}

TEST_P(PanelTaps, TheMaskDimsOnlyWhatLiesBehindThePanel) {
    OpenPanel();
    const eng::SceneObject& mask = AnimTool::instance()->mask->gameObject();
    const eng::SceneObject& background = Object(std::string(GetParam().panel) + "/imgPanelBG");
    ASSERT_EQ(mask.parent(), background.parent());
    EXPECT_LT(mask.siblingIndex(), background.siblingIndex());
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelTaps,
                         ::testing::Values(PanelCase{"Settings", "UISettingPanel", "txtMusic"},
                                           PanelCase{"BetLadder", "UIChooseBetPanel", "txtBetTitle"},
                                           PanelCase{"Pays", "MachineMultiStrike/payTable", "txtLevelName"}),
                         [](const ::testing::TestParamInfo<PanelCase>& info) { return std::string(info.param.what); });

// Statistics open over the settings: closing them, by their control, the back
// key or a tap beside, leaves the settings open and dimmed; the next tap beside
// closes the settings, and nothing beneath is reached.
class StackedPanels : public LobbyFixture {
protected:
    void OpenStatsOverSettings() {
        TapOn("btnSettings");
        RunSeconds(0.6);
        TapOn("UISettingPanel/btnStats");
        RunSeconds(0.6);
        ASSERT_TRUE(Shown("UIStatsPanel"));
        ASSERT_TRUE(Shown("UISettingPanel"));
    }
};

TEST_F(StackedPanels, ClosingTheTopPanelClosesThatPanelOnly) {
    for (const char* how : {"control", "back key", "tap beside"}) {
        OpenStatsOverSettings();
        if (std::string(how) == "control") TapOn("UIStatsPanel/btnClose");
        if (std::string(how) == "back key") eng::Input::PressKey(eng::Key::Escape);
        if (std::string(how) == "tap beside") Tap({360, 1260});
        RunSeconds(0.6);
        EXPECT_FALSE(Shown("UIStatsPanel")) << how;
        EXPECT_TRUE(Shown("UISettingPanel")) << how;
        EXPECT_EQ(AnimTool::instance()->mask->gameObject().parent(), &Object("UISettingPanel")) << how;
        Tap({360, 1260});  // over the bonus bar, beside the settings
        RunSeconds(0.6);
        EXPECT_FALSE(Shown("UISettingPanel")) << how;
        EXPECT_FALSE(AnimTool::instance()->IsMaskOpen()) << how;
        EXPECT_EQ(std::string(UILobby::instance()->ScreenName()), "main") << how;
    }
}

}  // namespace
