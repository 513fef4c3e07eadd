/*
 * Checks the bet ladder: which rungs a player's level opens, how a bet is chosen and announced,
 * and where the list stands when the panel opens. The fixture builds the panel with the objects it
 * works with, so a level rise in the player data reaches the rungs and a tapped rung reaches the
 * table. Bets announced by the panel are collected in a list that starts empty for each test. Some
 * tests set the level or the bet directly, which skips the events, and then have to update the
 * panel themselves.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "engine/UiTestFixture.h"
#include "engine/services/SettingsAccess.h"
#include "engine/services/StateReport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycast.h"
#include "game/machines/MachineCtrl.h"
#include "game/cards/MyColor.h"
#include "game/presentation/TipPanel.h"
#include "game/machines/ModeMachine.h"
#include "game/presentation/RecordingAudioDevice.h"
#include "game/presentation/SoundManager.h"
#include "game/progress/GameData.h"
#include "game/progress/UIChooseBetPanel.h"
#include "game/scenes/AnimToolBuilder.h"
#include "game/scenes/ChooseBetPanelBuilder.h"
#include "game/scenes/TipPanelBuilder.h"

namespace {

// The built ladder panel in a lobby with a new player, the animation
// service, a tip panel and a table.
template <class Base = ::testing::Test>
class BasicChooseBetPanelTest : public BasicUiFixture<Base> {
protected:
    void SetUp() override {
        // The empty store goes in before any object is built, so the player data loads as a new
        // player's.
        eng::Settings::Install(std::make_shared<eng::MemorySettingsStore>());
        BasicUiFixture<Base>::SetUp();
        this->AddRoot("SoundManager").template AddComponent<SoundManager>();
        BuildAnimTool(this->canvas());
        data = &this->AddRoot("GameData").template AddComponent<GameData>();
        eng::SceneObject& table = this->AddRoot("MachineCtrl");
        ctrl = &table.AddComponent<MachineCtrl>();
        machine = &table.AddComponent<ModeMachine>();
        // The table must know its current machine, because choosing a rung refreshes that machine
        // and the tests count its updates.
        ctrl->curMachine = machine;
        tips = &BuildTipPanel(this->canvas());
        panel = &BuildChooseBetPanel(this->canvas());
        ctrl->chooseBetPanel = panel;
        BuildChooseBetButton(this->canvas(), {.at = {0, -560}, .size = {200, 80}}, *panel);
        // Listening starts before the first frame, so a bet announced during setup would also land
        // in the list. The tests compare the whole list and so rule that out.
        panel->del_updateChooseBet.Add([this](std::int64_t bet) { announced.push_back(bet); });
        this->Frames(1);
    }

    // Rungs count from 0. The checked access throws for an index outside the ladder.
    eng::Text& rung(int i) const { return *panel->txtBets.at(static_cast<std::size_t>(i)); }
    bool Locked(int i) const { return rung(i).gameObject().FindDeep("imgLock")->activeSelf(); }
    bool Pressable(int i) const { return rung(i).gameObject().template GetComponent<eng::Button>()->interactable(); }
    std::string Caption() const {
        return panel->btnChoose->gameObject().FindDeep("Text")->template GetComponent<eng::Text>()->text();
    }
    bool MiniTipShown() const { return tips->miniTipPanel->activeSelf(); }
    // Climbs one level at a time so that each rise is announced and the panel can open rungs.
    // Setting the level directly raises no event. A level already reached changes nothing.
    void RiseTo(int level) {
        while (data->PlayerLevel() < level) data->PlayerLevelUp();
    }
    void Open() {
        panel->ShowPanel(true);
        this->RunSeconds(0.6);  // popped in and laid out
    }
    void TapRung(int i) { this->Tap(eng::RectCenterInCanvas(rung(i).gameObject())); }

    GameData* data = nullptr;
    MachineCtrl* ctrl = nullptr;
    ModeMachine* machine = nullptr;
    TipPanel* tips = nullptr;
    UIChooseBetPanel* panel = nullptr;
    std::vector<std::int64_t> announced;
    InstalledAudio audio;
};
using ChooseBetPanelTest = BasicChooseBetPanelTest<>;

TEST_F(ChooseBetPanelTest, SetUpListsEveryRungInShortFormAndOpensOnlyTheFirstForANewPlayer) {
    ASSERT_EQ(panel->txtBets.size(), 30u);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    const std::map<int, std::string> shown{{0, "100"},   {4, "750"},  {10, "10K"},
                                           {21, "2.5M"}, {27, "30M"}, {29, "100M"}};
    for (const auto& [i, text] : shown) EXPECT_EQ(rung(i).text(), text) << i;
    for (int i = 0; i < 30; ++i) {
        // No rung is marked yet, not even the chosen one; the red mark comes when the panel is
        // opened.
        EXPECT_EQ(rung(i).color(), MyColor::gray) << i;
        EXPECT_EQ(Locked(i), i > 0) << i;
        EXPECT_EQ(Pressable(i), i == 0) << i;
    }
    // Holds the open bets only, so its size is also the number of open rungs.
    EXPECT_EQ(panel->playerBetList, std::vector<std::int64_t>{100});
    EXPECT_EQ(Caption(), "100");
}

// The number of open rungs is 1 plus the level divided by 4, rounded down: levels 1 to 3 give 1,
// level 4 gives 2 and level 8 gives 3.
TEST_F(ChooseBetPanelTest, EveryFourthLevelOpensARungAndSaysSoOnce) {
    RiseTo(3);
    EXPECT_FALSE(MiniTipShown());
    EXPECT_TRUE(Locked(1));

    RiseTo(4);
    EXPECT_FALSE(Locked(1));
    EXPECT_TRUE(Pressable(1));
    EXPECT_TRUE(MiniTipShown());
    EXPECT_EQ(tips->txtMiniTip->text(), UIChooseBetPanel::kUnlockTip);

    // Outlasts the mini tip's three seconds, so a tip seen after the next rises would have to be a
    // new one.
    RunSeconds(3.2);
    EXPECT_FALSE(MiniTipShown());
    RiseTo(7);
    EXPECT_FALSE(MiniTipShown());
    EXPECT_TRUE(Locked(2));
    EXPECT_EQ(panel->playerBetList.size(), 2u);
}

TEST_F(ChooseBetPanelTest, TappingAnOpenRungChoosesItAndTellsTheTable) {
    RiseTo(8);
    Open();
    EXPECT_EQ(rung(0).color(), MyColor::red);

    TapRung(2);
    EXPECT_EQ(panel->ChooseBet(), 300);
    EXPECT_EQ(ctrl->ChooseBet(), 300);
    // Exactly one rung is red: the new choice is marked and the former one, rung 0, goes back to
    // gray.
    for (int i = 0; i < 30; ++i) EXPECT_EQ(rung(i).color(), i == 2 ? MyColor::red : MyColor::gray) << i;
    EXPECT_EQ(announced, std::vector<std::int64_t>{300});
    EXPECT_EQ(Caption(), "300");
    EXPECT_EQ(machine->updates, 1);
    EXPECT_TRUE(panel->gameObject().activeSelf()) << "the panel stays open";

    TapRung(3);  // still locked
    EXPECT_EQ(panel->ChooseBet(), 300);
    EXPECT_EQ(machine->updates, 1);
}

TEST_F(ChooseBetPanelTest, MaxBetChoosesTheTopOpenRungWithoutRefreshingTheTable) {
    // The setter raises no event, so the list is updated by hand below. Level 116 gives 1 + 116 /
    // 4 = 30 open rungs, the whole ladder.
    data->PlayerLevel(116);
    panel->UpdatePlayerBetList();
    // Sets up an earlier choice and its mark without announcing it, so the maximum bet is the only
    // entry in the list later.
    panel->chooseBet = 300;
    rung(2).SetColor(MyColor::red);
    panel->SetMaxBet();
    EXPECT_EQ(panel->ChooseBet(), 100'000'000);
    EXPECT_TRUE(panel->CheckMaxBet());
    EXPECT_EQ(rung(2).color(), MyColor::gray);
    EXPECT_EQ(announced, std::vector<std::int64_t>{100'000'000});
    EXPECT_EQ(Caption(), "100M");
    EXPECT_EQ(machine->updates, 0);
}

TEST_F(ChooseBetPanelTest, ReportsTheProgressValuesForTheDriversState) {
    data->TotalCoins(5'000'000'000);
    RiseTo(2);
    // At level 2 with the lowest bet this adds 10 experience, and the rises to level 8 leave those
    // 10 in place.
    data->AddExp(100);
    RiseTo(8);
    Open();
    TapRung(1);
    // Copied into a map to look values up by name. A value that is not reported reads as an empty
    // string and fails its check.
    std::map<std::string, std::string> state;
    for (const auto& [key, value] : eng::StateReport::Values()) state[key] = value;
    EXPECT_EQ(state["coins"], "5000000000");
    EXPECT_EQ(state["level"], "8");
    EXPECT_EQ(state["exp"], "10");
    EXPECT_EQ(state["expToLevelUp"], "40");
    EXPECT_EQ(state["chooseBet"], "200");
}

// Opening with the chosen rung at an index: where the list stands then.
struct OpenedAt {
    int index;
    bool broughtToTop;
};
class ChooseBetPanelScrollTest : public BasicChooseBetPanelTest<::testing::TestWithParam<OpenedAt>> {};

TEST_P(ChooseBetPanelScrollTest, TheChosenRungComesToTheTopOfTheViewUnlessNearAnEnd) {
    const int index = GetParam().index;
    eng::SceneObject& list = *panel->transBetContent;
    // An odd offset that no whole number of rungs would explain, so an untouched list can be
    // recognised.
    const eng::Vec2 before{0, 12};  // wherever the player left it
    list.SetLocalPosition(before);
    panel->chooseBet = panel->betData[static_cast<std::size_t>(index)];
    Open();
    EXPECT_EQ(rung(index).color(), MyColor::red);
    if (!GetParam().broughtToTop) {
        EXPECT_EQ(list.localPosition(), before);
        return;
    }
    // Each rung above the chosen one moves the list by one spacing, so rung 4 shifts it by four
    // spacings.
    EXPECT_FLOAT_EQ(list.localPosition().y, static_cast<float>(index) * UIChooseBetPanel::kRungSpacing);
    // Seen on screen, and kept there by the scroll view.
    const eng::SceneObject& view = panel->scroll->gameObject();
    const eng::SceneObject& top = rung(index).gameObject();
    const float viewTop = view.worldPosition().y;
    // The view's position is already its top edge, while a rung's is its centre, so half the
    // rung's height is added.
    const float rungTop = top.worldPosition().y + top.rectSize().y / 2;
    EXPECT_NEAR(rungTop, viewTop, 0.01f);
}

// The neighbouring pairs 3 and 4, and 26 and 27, pin down where the list starts and stops
// following the choice.
INSTANTIATE_TEST_SUITE_P(UIChooseBetPanel, ChooseBetPanelScrollTest,
                         ::testing::Values(OpenedAt{2, false}, OpenedAt{3, false}, OpenedAt{4, true},
                                           OpenedAt{15, true}, OpenedAt{26, true}, OpenedAt{27, false}),
                         CaseNames<OpenedAt>([](const OpenedAt& c) { return "rung " + std::to_string(c.index); }));

}  // namespace
