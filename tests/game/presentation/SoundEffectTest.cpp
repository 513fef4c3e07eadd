/*
 * Checks when a SoundEffect component plays its clip: after a delay on being shown, or on a button
 * press. The tests build the effect on a hidden object, show it, move time on and count the clips
 * that reached the recording device. The device must know the clip's file before the effect is
 * made, because the clip is loaded at that point.
 */
#include "game/presentation/SoundEffect.h"

#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/presentation/RecordingAudioDevice.h"
#include "game/presentation/SoundManager.h"

namespace {

class SoundEffectTest : public EngineFixture {
protected:
    void SetUp() override {
        // Drops lines left from earlier, so that a test can expect an exact number of its own.
        eng::Log::Drain();
        audio.device->files = {"Sound/Clip/panelShow.ogg"};
        sound = &AddRoot("SoundManager").AddComponent<SoundManager>();
    }

    // A hidden object with a sound effect of this kind; shown by the test.
    SoundEffect& MakeEffect(eng::SceneObject& object, PlayType playType, float delayTime) {
        // Hidden before the component is added, so that the clip, kind and delay are all set
        // before the effect is first enabled.
        object.SetActive(false);
        auto& effect = object.AddComponent<SoundEffect>();
        effect.clip = sound->LoadClip("panelShow");
        effect.playType = playType;
        effect.delayTime = delayTime;
        return effect;
    }
    std::size_t played() const { return audio.device->clips.size(); }

    InstalledAudio audio;
    SoundManager* sound = nullptr;
};

TEST_F(SoundEffectTest, OnEnablePlaysAfterItsDelayEachTimeItIsShown) {
    eng::SceneObject& panel = AddRoot("panel");
    MakeEffect(panel, PlayType::onEnable, 0.2f);
    panel.SetActive(true);
    // 0.15 s is short of the 0.2 s delay and the further 0.1 s passes it.
    RunSeconds(0.15);
    EXPECT_EQ(played(), 0u);
    RunSeconds(0.1);
    EXPECT_EQ(played(), 1u);

    panel.SetActive(false);
    panel.SetActive(true);
    RunSeconds(0.1);
    panel.SetActive(false);  // hidden before its delay: that showing plays nothing
    RunSeconds(0.5);
    EXPECT_EQ(played(), 1u);

    panel.SetActive(true);
    RunSeconds(0.25);
    EXPECT_EQ(played(), 2u);
}

TEST_F(SoundEffectTest, OnClickPlaysForEachPressOfTheButtonBelowIt) {
    eng::SceneObject& group = AddRoot("group");
    // The button sits on a child and exists before the group is shown.
    auto& button = group.CreateChild("btnClose").AddComponent<eng::Button>();
    MakeEffect(group, PlayType::onClick, 0);
    group.SetActive(true);
    Frames(1);
    EXPECT_EQ(played(), 0u) << "showing it plays nothing";
    button.onClick.Invoke();
    // A frame separates the presses because the SoundManager starts the same clip only once a
    // frame.
    Frames(1);
    button.onClick.Invoke();
    EXPECT_EQ(played(), 2u);
}

TEST_F(SoundEffectTest, OnClickWithoutAButtonLogsAnErrorAndStaysSilent) {
    eng::SceneObject& lonely = AddRoot("lonely");
    MakeEffect(lonely, PlayType::onClick, 0);
    lonely.SetActive(true);
    Frames(1);
    const auto lines = eng::Log::Drain();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, eng::Log::Level::Error);
    EXPECT_EQ(lines[0].text, "not find button!");
    EXPECT_EQ(played(), 0u);
}

}  // namespace
