/*
 * Checks that panels pop open over a shared mask, close again from the mask or their close button,
 * and that the built settings switches act on the audio device and the store. A common fixture
 * template sets up the settings, the audio files, the SoundManager and the anim tool in that
 * order. The opening test runs once for each listed panel through a build function and a show
 * function, so it needs no knowledge of the panel's type. Time is run on after opening and closing
 * because both are animated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "CaseNames.h"
#include "engine/UiTestFixture.h"
#include "engine/services/SettingsAccess.h"
#include "engine/ui/UiRaycast.h"
#include "game/presentation/AnimTool.h"
#include "game/presentation/RecordingAudioDevice.h"
#include "game/presentation/SoundManager.h"
#include "game/scenes/AnimToolBuilder.h"
#include "game/scenes/ChooseBetPanelBuilder.h"
#include "game/scenes/PayTableBuilder.h"
#include "game/scenes/SettingPanelBuilder.h"

namespace {

// A built panel and its ShowPanel.
struct BuiltPanel {
    // Not owned: the object belongs to the canvas it was built on.
    eng::SceneObject* object;
    std::function<void(bool)> show;
};

// The panel is given as a function because the cases are created before any test has a canvas to
// build on.
struct PanelCase {
    const char* name;
    std::function<BuiltPanel(eng::SceneObject& canvas)> build;
    bool clicksWhenClosing;
};

// The base is a parameter so that the same set-up serves both tests with cases and plain ones.
// Members inherited through it need this-> in front, since the compiler does not look into a
// dependent base for bare names.
template <class Base = ::testing::Test>
class BasicPanelTest : public BasicUiFixture<Base> {
protected:
    void SetUp() override {
        // The in-memory store goes in ahead of the base set-up and the components, so that it is
        // in place before any of them can ask for a setting.
        eng::Settings::Install(std::make_shared<eng::MemorySettingsStore>());
        BasicUiFixture<Base>::SetUp();
        // The recording device loads nothing for a path it has not been told about, so a clip left
        // out here would never be counted as played.
        for (const char* clip : {"panelShow", "btnClick"}) audio.device->files.insert(SoundManager::ClipPath(clip));
        this->AddRoot("SoundManager").template AddComponent<SoundManager>();
        tool = &BuildAnimTool(this->canvas());
    }

    int Played(const std::string& clip) const {
        const auto& clips = audio.device->clips;
        return static_cast<int>(std::count_if(clips.begin(), clips.end(), [&](const auto& played) {
            return played.path == SoundManager::ClipPath(clip);
        }));
    }
    // Looked up anew on each call; the mask is one object that moves to the panel being shown.
    eng::SceneObject& mask() const { return tool->mask->gameObject(); }
    void TapOn(const eng::SceneObject& object) { this->Tap(eng::RectCenterInCanvas(object)); }

    // Constructed before SetUp runs, so the device is installed by the time the SoundManager is
    // added.
    InstalledAudio audio;
    AnimTool* tool = nullptr;
};

class PanelPopTest : public BasicPanelTest<::testing::TestWithParam<PanelCase>> {};

TEST_P(PanelPopTest, OpensOverTheMaskAndClosesFromTheMaskOrItsCloseControl) {
    const BuiltPanel panel = GetParam().build(canvas());
    Frames(1);
    panel.object->SetActive(false);  // as its machine or its own set-up leaves it

    panel.show(true);
    EXPECT_TRUE(panel.object->activeSelf());
    // Read straight after the call, this is the scale the pop starts from.
    EXPECT_FLOAT_EQ(panel.object->localScale().x, 0.8f);
    EXPECT_EQ(Played("panelShow"), 1);
    EXPECT_TRUE(mask().activeInHierarchy());
    EXPECT_EQ(mask().parent(), panel.object);
    EXPECT_EQ(mask().siblingIndex(), 0) << "the mask lies beneath the panel's content";
    // Lets the opening finish before the tap.
    RunSeconds(0.6);

    Tap({20, 20});  // the dimmed screen beside the panel
    RunSeconds(0.35);
    EXPECT_FALSE(panel.object->activeSelf());
    EXPECT_FALSE(mask().activeSelf());
    // The count runs on through the test: a panel that clicks has 1 after the mask tap and 2 after
    // the close button, while the others stay at 0.
    EXPECT_EQ(Played("btnClick"), GetParam().clicksWhenClosing ? 1 : 0);

    panel.show(true);
    RunSeconds(0.6);
    TapOn(*panel.object->FindDeep("btnClose"));
    RunSeconds(0.35);
    EXPECT_FALSE(panel.object->activeSelf());
    EXPECT_FALSE(mask().activeSelf());
    EXPECT_EQ(Played("btnClick"), GetParam().clicksWhenClosing ? 2 : 0);
}

BuiltPanel PayTablePanel(eng::SceneObject& canvas) {
    PayTable& table = BuildPayTable(canvas, {.size = {680, 640}}, PayTableLook::Panel);
    // The function holds its own eng::Ref to the panel, as it is called long after this local
    // reference is gone.
    return {&table.gameObject(), [ref = eng::Ref<PayTable>(table)](bool open) { ref->ShowPanel(open); }};
}
BuiltPanel LadderPanel(eng::SceneObject& canvas) {
    UIChooseBetPanel& panel = BuildChooseBetPanel(canvas);
    return {&panel.gameObject(), [ref = eng::Ref<UIChooseBetPanel>(panel)](bool open) { ref->ShowPanel(open); }};
}
BuiltPanel SettingsPanel(eng::SceneObject& canvas) {
    UISettingPanel& panel = BuildSettingPanel(canvas);
    return {&panel.gameObject(), [ref = eng::Ref<UISettingPanel>(panel)](bool open) { ref->ShowPanel(open); }};
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelPopTest,
                         ::testing::Values(PanelCase{"PayTable", PayTablePanel, true},
                                           PanelCase{"UIChooseBetPanel", LadderPanel, false},
                                           PanelCase{"UISettingPanel", SettingsPanel, true}),
                         CaseNames<PanelCase>(&PanelCase::name));

using SettingPanelTest = BasicPanelTest<>;

TEST_F(SettingPanelTest, TheBuiltSwitchesTurnMusicAndSoundOffAndOn) {
    UISettingPanel& panel = BuildSettingPanel(canvas());
    Frames(1);
    panel.ShowPanel(true);
    RunSeconds(0.6);
    TapOn(panel.btnMusic->gameObject());
    EXPECT_TRUE(audio.device->MusicMute());
    TapOn(panel.btnSound->gameObject());
    EXPECT_TRUE(audio.device->ClipMute());
    // Off is stored as -1. The fallback of 0 would be returned if nothing had been written, so the
    // check also proves the write.
    EXPECT_EQ(eng::Settings::Store().GetInt("isSoundOn", 0), -1);
    TapOn(panel.btnMusic->gameObject());
    EXPECT_FALSE(audio.device->MusicMute());
    // Tapping this switch must leave its key unwritten.
    TapOn(panel.btnNotifi->gameObject());
    EXPECT_FALSE(eng::Settings::Store().HasKey("isNotifiOn"));
}

}  // namespace
