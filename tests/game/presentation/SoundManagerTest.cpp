/*
 * Checks the music and clips that SoundManager sends to an audio device which records paths and
 * volumes. Set-up lists the files that exist before the manager is added; a request then turns a
 * name into a path, loads it and ends in the device's lists, which the tests compare. Music tests
 * move on by fixed ticks, because the fade changes the volume once a tick, while clip tests use
 * seconds or frames. The two SoundPaths tests need neither the device nor the component.
 */
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundNames.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/core/Time.h"
#include "engine/services/Assets.h"
#include "engine/services/Log.h"
#include "game/presentation/RecordingAudioDevice.h"

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::HasSubstr;

namespace {

const std::string kLobby = "Sound/Bgm/lobby.ogg";
const std::string kTable = "Sound/Bgm/machineNormal.ogg";
// Volume change of one fade tick. Fifty of them span the fall from 1 to 0.3, which makes a step
// 0.014.
constexpr float kStep = SoundManager::kFadeVolumePerSecond * eng::Time::kFixedDeltaTime;

class SoundManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        eng::Log::Drain();
        // Names used by the tests but left out here, such as bigWin, stand for missing files.
        audio.device->files = {kLobby, kTable, "Sound/Clip/deal.ogg", "Sound/Clip/gei.ogg"};
        sound = &AddRoot("SoundManager").AddComponent<SoundManager>();
    }

    RecordingAudioDevice& device() { return *audio.device; }
    // One frame of exactly one fixed tick.
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) runtime.RunFrame(eng::Time::kFixedDeltaTime);
    }
    // Twice kFadeTicks covers a whole fade, down and up. The volume and start records are then
    // cleared so that a test sees only what follows, but the loads are kept, which lets a test
    // count loads from the first request on.
    void PlayLobbyToTheEnd() {
        sound->PlayBg("lobby");
        Ticks(2 * SoundManager::kFadeTicks);
        device().musicVolumes.clear();
        device().musicStarts.clear();
    }

    InstalledAudio audio;
    SoundManager* sound = nullptr;
};

TEST(SoundPaths, NamesBecomeFilesUnderTheTwoSoundFolders) {
    EXPECT_EQ(SoundManager::MusicPath("lobby"), "Sound/Bgm/lobby.ogg");
    EXPECT_EQ(SoundManager::ClipPath("btnLucky"), "Sound/Clip/btnLucky.ogg");
}

// Puts the game's files under a folder of its own.
class FolderAssets final : public eng::IAssetSource {
public:
    eng::AssetBytes ReadFont(eng::FontStyle) const override { return {}; }
    std::string FilePath(const std::string& relative) const override { return "/opt/vpoker/" + relative; }
};

TEST_F(SoundManagerTest, TheFilesAreWhereTheAssetSourceSays) {
    // Installed before anything is loaded, and the device's files are replaced to match, so a path
    // without the folder would find nothing.
    eng::Assets::Install(std::make_shared<FolderAssets>());
    device().files = {"/opt/vpoker/Sound/Clip/deal.ogg", "/opt/vpoker/" + kLobby};
    sound->PlayClip("deal", 1, 0);
    sound->PlayBg("lobby");
    Ticks(2 * SoundManager::kFadeTicks);
    EXPECT_THAT(device().loads, ElementsAre("/opt/vpoker/Sound/Clip/deal.ogg", "/opt/vpoker/" + kLobby));
    ASSERT_EQ(device().clips.size(), 1u);
    EXPECT_EQ(device().clips[0].path, "/opt/vpoker/Sound/Clip/deal.ogg");
    EXPECT_EQ(device().musicPath(), "/opt/vpoker/" + kLobby);
    // An empty log shows that neither name was reported as missing.
    EXPECT_TRUE(eng::Log::Drain().empty());
}

// A name that carries a folder of its own lands in a folder below the clip
// folder ("Sound/Clip/Clip/bet1.ogg"), which nobody looks for.
TEST(SoundPaths, EveryNameTheGameAsksForIsAFileDirectlyInItsFolder) {
    for (const char* name : sound::kClipNames) EXPECT_EQ(std::string_view(name).find('/'), std::string_view::npos) << name;
    for (const char* name : sound::kMusicNames) EXPECT_EQ(std::string_view(name).find('/'), std::string_view::npos) << name;
}

TEST_F(SoundManagerTest, TheFadeLowersForFiftyTicksSwitchesThenRaisesForFifty) {
    PlayLobbyToTheEnd();
    sound->PlayBg("machineNormal");
    EXPECT_THAT(device().musicVolumes, ElementsAre(FloatNear(1 - kStep, 1e-5f)));  // the first step is at once

    // The call made step 1, so 49 ticks complete the 50 steps down: 1 - 50 * 0.014 = 0.3. The old
    // track is still playing at this point.
    Ticks(SoundManager::kFadeTicks - 1);
    EXPECT_EQ(device().musicPath(), kLobby);
    EXPECT_NEAR(device().MusicVolume(), 0.3f, 1e-4f);
    EXPECT_EQ(device().musicVolumes.size(), 50u);

    // The switch and the first step up share one tick, so the volume is already 0.314 when the new
    // track starts.
    Ticks(1);
    EXPECT_THAT(device().musicStarts, ElementsAre(kTable));
    EXPECT_TRUE(device().looping());
    EXPECT_NEAR(device().MusicVolume(), 0.3f + kStep, 1e-4f);

    // 49 more ticks complete the 50 steps up, giving 100 recorded volumes in all; the 5 ticks
    // after that must add none.
    Ticks(SoundManager::kFadeTicks - 1);
    EXPECT_NEAR(device().MusicVolume(), 1.0f, 1e-4f);
    EXPECT_EQ(device().musicVolumes.size(), 100u);
    Ticks(5);
    EXPECT_EQ(device().musicVolumes.size(), 100u);
    EXPECT_EQ(sound->bgClip()->name(), kTable);
}

TEST_F(SoundManagerTest, AskingForThePlayingMusicChangesNothing) {
    PlayLobbyToTheEnd();
    sound->PlayBg("lobby");
    // Longer than the 100 ticks of a full fade, so a fade started by mistake would leave its
    // traces.
    Ticks(120);
    EXPECT_TRUE(device().musicVolumes.empty());
    EXPECT_TRUE(device().musicStarts.empty());
    // The count includes the load made while the lobby music was first started, so the second
    // request adds none.
    EXPECT_EQ(std::count(device().loads.begin(), device().loads.end(), kLobby), 1);
}

// Going back to the old music while the fade-out to a new one runs must end
// on the old music; the track that was left is never switched to.
TEST_F(SoundManagerTest, ALaterRequestDecidesTheTrackAndTheVolumeStaysInRange) {
    PlayLobbyToTheEnd();
    sound->PlayBg("machineNormal");
    // Well inside the 50 ticks down, so the new track has not started when the lobby is asked for
    // again.
    Ticks(10);
    sound->PlayBg("lobby");
    Ticks(200);
    // The lobby music is started once more, although it was the track still playing when the
    // request came.
    EXPECT_THAT(device().musicStarts, ElementsAre(kLobby));
    EXPECT_EQ(device().musicPath(), kLobby);
    EXPECT_NEAR(device().MusicVolume(), 1.0f, 1e-4f);
    // Checks the lowest and highest volume of the whole run, since the end value alone would not
    // show a step outside 0 to 1 on the way. The device stores volumes unclamped.
    const auto [low, high] = std::minmax_element(device().musicVolumes.begin(), device().musicVolumes.end());
    EXPECT_GE(*low, 0.0f);
    EXPECT_LE(*high, 1.0f);
}

TEST_F(SoundManagerTest, AMissingFileIsLoggedOncePerNameAndPlaysNothing) {
    PlayLobbyToTheEnd();
    // Three rounds of two missing names give six requests but only two log lines, one for each
    // name.
    for (int i = 0; i < 3; ++i) {
        sound->PlayClip("bigWin", 1, 0);
        sound->PlayBg("machineMultiPlay");
    }
    Ticks(120);
    std::vector<std::string> lines;
    for (const auto& line : eng::Log::Drain()) {
        EXPECT_EQ(line.level, eng::Log::Level::Info);
        lines.push_back(line.text);
    }
    EXPECT_THAT(lines, ElementsAre(HasSubstr("\"bigWin\""), HasSubstr("\"machineMultiPlay\"")));
    EXPECT_TRUE(device().clips.empty());
    EXPECT_TRUE(device().musicStarts.empty());
    EXPECT_TRUE(device().musicVolumes.empty()) << "a missing track starts no fade";
}

TEST_F(SoundManagerTest, ClipsPlayAfterTheirDelayAtTheirVolume) {
    sound->PlayClip("deal", 1, 0);
    sound->PlayClip("gei", 0.25f, 0.5f);
    ASSERT_EQ(device().clips.size(), 1u);
    // Half a second is the delay of the second clip: nothing new at 0.45 s, and it has played by
    // 0.55 s.
    RunSeconds(0.45);
    EXPECT_EQ(device().clips.size(), 1u);
    RunSeconds(0.1);
    ASSERT_EQ(device().clips.size(), 2u);
    EXPECT_EQ(device().clips[1].path, "Sound/Clip/gei.ogg");
    EXPECT_FLOAT_EQ(device().clips[1].volume, 0.25f);
}

TEST_F(SoundManagerTest, AMutedClipPlayerDropsRequestsEvenWhenUnmutedBeforeTheirDelay) {
    // The mute is applied when a clip is asked for, not when it is due. The 0.3 s request is
    // therefore lost even though the player is unmuted long before then.
    device().SetClipMute(true);
    sound->PlayClip("deal", 1, 0);
    sound->PlayClip("gei", 1, 0.3f);
    sound->PlayClip(sound->LoadClip("deal"));
    device().SetClipMute(false);
    RunSeconds(1);
    EXPECT_TRUE(device().clips.empty());

    sound->PlayClip(sound->LoadClip("deal"));
    ASSERT_EQ(device().clips.size(), 1u);
    EXPECT_FLOAT_EQ(device().clips[0].volume, 1.0f);
}

TEST_F(SoundManagerTest, AClipStartsOnceAFrameHoweverOftenItIsAskedFor) {
    // By name, by loaded clip or at another volume, these three requests are the same clip to the
    // once-a-frame rule. A different clip in the same frame still plays.
    sound->PlayClip("deal");
    sound->PlayClip(sound->LoadClip("deal"));
    sound->PlayClip("deal", 0.5f);
    sound->PlayClip("gei");
    ASSERT_EQ(device().clips.size(), 2u) << "one deal and one gei";
    EXPECT_EQ(device().clips[0].path, "Sound/Clip/deal.ogg");
    EXPECT_EQ(device().clips[1].path, "Sound/Clip/gei.ogg");

    Frames(1);
    sound->PlayClip("deal");
    EXPECT_EQ(device().clips.size(), 3u) << "the next frame starts it again";
    // The rule counts starts, not requests. These two are asked for in the same frame as the start
    // above and are not held back by it, but as they fall due together they add one start, from 3
    // to 4.
    sound->PlayClip("deal", 1, 0.5f);
    sound->PlayClip("deal", 1, 0.5f);
    RunSeconds(0.6);
    EXPECT_EQ(device().clips.size(), 4u) << "two delayed copies come due in one frame";
}

}  // namespace
