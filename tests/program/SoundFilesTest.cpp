/*
 * Checks the synthesized sound files end to end: each test starts with a real SDL device on the
 * dummy driver, the desktop assets beside the program and a SoundManager that uses both through
 * the installed services. One test loads each listed name, one swaps in an empty folder to see how
 * missing files are reported, and one adds up the size on disk. The log is shared state, so a test
 * drains it to see just its own lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/EngineFixture.h"
#include "engine/services/Log.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundNames.h"
#include "platform/SdlTestSupport.h"
#include "platform/files/DesktopAssets.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "support/TempFolder.h"

namespace {

// The files the build synthesized beside the program, decoded by the real mixer.
class SoundFilesTest : public EngineFixture {
protected:
    void SetUp() override {
        device = plat::SdlAudioDevice::Open();
        // Open may hand back another kind of device, so the cast proves the mixer is the real one.
        // A fatal failure here keeps the test body from running.
        ASSERT_NE(dynamic_cast<plat::SdlAudioDevice*>(device.get()), nullptr) << "the dummy driver did not open";
        eng::Audio::Install(device);
        eng::Assets::Install(std::make_shared<plat::DesktopAssets>(std::filesystem::path(VPOKER_BINARY).parent_path()));
        sound = &AddRoot("SoundManager").AddComponent<SoundManager>();
    }

    // Set while the fixture is constructed, which is before SetUp opens the device.
    sdltest::ScopedEnv silentDriver{"SDL_AUDIODRIVER", "dummy"};
    std::shared_ptr<eng::IAudioDevice> device;
    SoundManager* sound = nullptr;
};

TEST_F(SoundFilesTest, EveryClipAndTrackTheGameNamesLoads) {
    for (const char* name : sound::kClipNames) EXPECT_NE(sound->LoadClip(name), nullptr) << name;
    for (const char* name : sound::kMusicNames) EXPECT_NE(sound->LoadMusic(name), nullptr) << name;
    EXPECT_TRUE(eng::Log::Drain().empty());
}

TEST_F(SoundFilesTest, WithoutASoundFolderBesideTheProgramEachSoundIsReportedOnceAndNothingPlays) {
    testsupport::TempFolder program("vp-sounds");
    eng::Assets::Install(std::make_shared<plat::DesktopAssets>(program.path()));
    // Discards earlier lines, so the count below covers just the loop: four calls, two lines.
    eng::Log::Drain();
    for (int i = 0; i < 2; ++i) {
        sound->PlayClip("deal");
        sound->PlayBg("lobby");
    }
    Frames(3);
    const auto lines = eng::Log::Drain();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "no sound \"deal\" at " + (program.path() / "Sound/Clip/deal.ogg").string());
    EXPECT_EQ(lines[1].text, "no sound \"lobby\" at " + (program.path() / "Sound/Bgm/lobby.ogg").string());
    EXPECT_EQ(sound->bgClip(), nullptr);
    EXPECT_FALSE(device->IsMusicPlaying());
}

TEST_F(SoundFilesTest, AllSoundTakesLessThanTenMegabytes) {
    const std::filesystem::path folder = std::filesystem::path(VPOKER_BINARY).parent_path() / "Sound";
    // Decimal megabytes: the limit is 10,000,000 bytes, and a missing folder makes the iterator
    // throw and the test fail.
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) bytes += entry.file_size();
    EXPECT_LT(bytes, 10u * 1000 * 1000);
}

}  // namespace
