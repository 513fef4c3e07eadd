/*
 * Checks that the settings panel's four switches load from the settings store, drive the audio
 * device and write back what the player chose. Each test works on a memory store and a recording
 * audio device owned by the fixture. The fixture installs the store first, then builds a panel and
 * runs one frame, in which the panel loads its values. Because the store and the device outlive a
 * panel, opening a second one stands for the next run of the game.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "CaseNames.h"
#include "engine/EngineFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/services/SettingsAccess.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "game/presentation/RecordingAudioDevice.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/UISettingPanel.h"

namespace {

template <class Base = ::testing::Test>
class BasicSettingsTest : public BasicEngineFixture<Base> {
protected:
    void SetUp() override {
        eng::Settings::Install(store);
        // The clip is made available so that silence in a test comes from the mute and not from a
        // missing file.
        audio.device->files = {"Sound/Clip/deal.ogg"};
    }

    // The panel as a scene holds it, shown when the scene loads; it sets itself up on the next frame.
    UISettingPanel& OpenPanel() {
        eng::SceneObject& root = this->AddRoot("UISettingPanel");
        auto& panel = root.AddComponent<UISettingPanel>();
        // Sprites and buttons are wired before the frame runs, because the panel paints its
        // switches while setting itself up.
        panel.sprToggleOn = on;
        panel.sprToggleOff = off;
        panel.btnMusic = &MakeSwitch(root, "btnMusic");
        panel.btnSound = &MakeSwitch(root, "btnSound");
        panel.btnNotifi = &MakeSwitch(root, "btnNotifi");
        panel.btnTrainer = &MakeSwitch(root, "btnTrainer");
        this->Frames(1);
        return panel;
    }
    // The Image is added beside the Button because Picture reads the switch's state from that
    // Image.
    static eng::Button& MakeSwitch(eng::SceneObject& parent, const std::string& name) {
        eng::SceneObject& object = parent.CreateChild(name);
        object.AddComponent<eng::Image>();
        return object.AddComponent<eng::Button>();
    }
    static eng::SpritePtr Picture(const eng::Ref<eng::Button>& button) {
        return button->template GetComponent<eng::Image>()->sprite();
    }
    static eng::SpritePtr MakeSprite(std::string name) {
        auto sprite = std::make_shared<eng::Sprite>();
        sprite->name = std::move(name);
        return sprite;
    }

    std::shared_ptr<eng::MemorySettingsStore> store = std::make_shared<eng::MemorySettingsStore>();
    InstalledAudio audio;
    // Two separate sprites, so comparing a switch's picture with one of them tells on from off.
    eng::SpritePtr on = MakeSprite("toggleOn"), off = MakeSprite("toggleOff");
};
using SoundSettingsTest = BasicSettingsTest<>;

TEST_F(SoundSettingsTest, AFirstRunHasBothPlayersOnStoresThemAndHidesThePanel) {
    UISettingPanel& panel = OpenPanel();
    EXPECT_EQ(UISettingPanel::instance().get(), &panel);
    EXPECT_FALSE(panel.gameObject().activeSelf());
    EXPECT_FALSE(audio.device->MusicMute());
    EXPECT_FALSE(audio.device->ClipMute());
    // The fallback 0 is neither the stored 1 for on nor -1 for off, so a missing key fails the
    // check.
    EXPECT_EQ(store->GetInt("isMusicOn", 0), 1);
    EXPECT_EQ(store->GetInt("isSoundOn", 0), 1);
    EXPECT_FALSE(store->HasKey("isNotifiOn")) << "the notification switch is never written";
    EXPECT_EQ(Picture(panel.btnMusic), on);
    EXPECT_EQ(Picture(panel.btnSound), on);
    EXPECT_EQ(Picture(panel.btnNotifi), on);
}

TEST_F(SoundSettingsTest, TurningMusicOffMutesItAndTheNextRunStartsMuted) {
    UISettingPanel& first = OpenPanel();
    first.OnBtnMusic();
    EXPECT_FALSE(first.isMusicOn);
    EXPECT_TRUE(audio.device->MusicMute());
    EXPECT_EQ(store->GetInt("isMusicOn", 0), -1);
    EXPECT_EQ(Picture(first.btnMusic), off);

    audio.device->SetMusicMute(false);  // a new run's player starts unmuted
    // The second panel shares the store, where -1 is waiting. The device was just unmuted by hand,
    // so only the new panel's loading can mute it again.
    UISettingPanel& next = OpenPanel();
    EXPECT_FALSE(next.isMusicOn);
    EXPECT_TRUE(audio.device->MusicMute());
    EXPECT_TRUE(next.isSoundOn);

    next.OnBtnMusic();
    EXPECT_FALSE(audio.device->MusicMute());
    EXPECT_EQ(store->GetInt("isMusicOn", 0), 1);
}

TEST_F(SoundSettingsTest, WithSoundOffClipsPlayNothingEvenWithADelay) {
    auto& sound = AddRoot("SoundManager").AddComponent<SoundManager>();
    UISettingPanel& panel = OpenPanel();
    panel.OnBtnSound();
    sound.PlayClip("deal", 1, 0);
    sound.PlayClip("deal", 1, 0.2f);
    // Half a second runs past the 0.2 second delay, so a clip that was merely postponed would show
    // up here.
    RunSeconds(0.5);
    EXPECT_TRUE(audio.device->clips.empty());
    EXPECT_EQ(store->GetInt("isSoundOn", 0), -1);
    EXPECT_EQ(Picture(panel.btnSound), off);
}

// Unlike the other switches, this one is off when its key is absent, and opening the panel leaves
// the key absent.
TEST_F(SoundSettingsTest, TrainerStartsOffAndItsSwitchIsStoredAsPressed) {
    UISettingPanel& panel = OpenPanel();
    EXPECT_FALSE(UISettingPanel::IsTrainerOn());
    EXPECT_FALSE(store->HasKey("trainer")) << "nothing is written until the player switches it";
    EXPECT_EQ(Picture(panel.btnTrainer), off);
    panel.OnBtnTrainer();
    EXPECT_TRUE(UISettingPanel::IsTrainerOn());
    EXPECT_EQ(store->GetInt("trainer", 0), 1);
    EXPECT_EQ(Picture(panel.btnTrainer), on);
    panel.OnBtnTrainer();
    EXPECT_EQ(store->GetInt("trainer", 0), -1);
    // Written straight to the store, behind the panel, to try a value that pressing the switch
    // does not produce.
    store->SetInt("trainer", 7);
    EXPECT_FALSE(UISettingPanel::IsTrainerOn()) << "only 1 counts as on";
}

// An empty optional leaves the keys out of the store, which differs from storing 0.
struct StoredSwitch {
    std::optional<int> stored;
    bool isOn;
};
class StoredSwitches : public BasicSettingsTest<::testing::TestWithParam<StoredSwitch>> {};

TEST_P(StoredSwitches, OneIsOnMinusOneIsOffAndAnythingElseLoadsOn) {
    if (GetParam().stored) {
        store->SetInt("isSoundOn", *GetParam().stored);
        store->SetInt("isNotifiOn", *GetParam().stored);
    }
    UISettingPanel& panel = OpenPanel();
    EXPECT_EQ(panel.isSoundOn, GetParam().isOn);
    EXPECT_EQ(audio.device->ClipMute(), !GetParam().isOn);
    // Loading writes the sound switch back in its plain form: a stored 0 or 2 becomes 1, a missing
    // key becomes 1, and -1 stays -1.
    EXPECT_EQ(store->GetInt("isSoundOn", 0), GetParam().isOn ? 1 : -1);
    EXPECT_EQ(panel.isNotifiOn, GetParam().isOn);
    EXPECT_EQ(Picture(panel.btnNotifi), GetParam().isOn ? on : off);
}

INSTANTIATE_TEST_SUITE_P(UISettingPanel, StoredSwitches,
                         ::testing::Values(StoredSwitch{std::nullopt, true}, StoredSwitch{1, true},
                                           StoredSwitch{0, true}, StoredSwitch{-1, false}, StoredSwitch{2, true}),
                         CaseNames<StoredSwitch>([](const StoredSwitch& c) {
                             return c.stored ? std::to_string(*c.stored) : std::string("nothing stored");
                         }));

}  // namespace
