/*
 * Plays generated tones through the SDL audio device on SDL's dummy driver, so no sound hardware
 * is needed. WriteWav makes the files, the fixture opens the device, and the tests ask the device,
 * SDL_mixer and the engine's log what is going on. The driver has to be in the environment before
 * Open is called. The last test does without the fixture: it names a driver that does not exist
 * and checks the silent device that Open returns then.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/services/Log.h"
#include "platform/SdlTestSupport.h"

namespace {
using sdltest::ScopedEnv;
using sdltest::TempFolder;

// Writes the lowest byte first, as WAV files store numbers: 22050 is 0x5622, so two bytes give 22
// 56.
void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A mono 16-bit PCM tone of the given length.
void WriteWav(const std::filesystem::path& file, double seconds) {
    constexpr std::uint32_t kRate = 22050;
    // Two seconds make 44100 samples, which at two bytes each are 88200 bytes of sound.
    const auto samples = static_cast<std::uint32_t>(seconds * kRate);
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // This size counts what follows the field itself: 36 more header bytes and the samples, 88236
    // for two seconds.
    PutLittleEndian(out, 36 + samples * 2, 4);
    out.write("WAVEfmt ", 8);
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);  // PCM
    PutLittleEndian(out, 1, 2);  // mono
    PutLittleEndian(out, kRate, 4);
    // Bytes per second, bytes per sample and bits per sample. They follow from the rate and from
    // mono 16-bit sound, so they must change together with those.
    PutLittleEndian(out, kRate * 2, 4);
    PutLittleEndian(out, 2, 2);
    PutLittleEndian(out, 16, 2);
    out.write("data", 4);
    PutLittleEndian(out, samples * 2, 4);
    // A step of 0.06 radians at 22050 samples a second is a tone of about 210 Hz. The cast keeps
    // the two's complement bits of negative samples: -1 is written as ff ff.
    for (std::uint32_t i = 0; i < samples; ++i)
        PutLittleEndian(out, static_cast<std::uint16_t>(std::lround(8000 * std::sin(i * 0.06))), 2);
}

class SdlAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::Drain();
        WriteWav(folder.path() / "music.wav", 2);
        WriteWav(folder.path() / "clip.wav", 2);  // long enough to be sounding when looked at
        device = plat::SdlAudioDevice::Open();
        // Open returns a device even when there is no sound to be had, so a pointer that is not
        // null proves little. The cast tells the SDL device from the silent one.
        ASSERT_NE(dynamic_cast<plat::SdlAudioDevice*>(device.get()), nullptr) << "the dummy driver did not open";
    }

    std::string PathOf(const char* name) const { return (folder.path() / name).string(); }

    // Members are built before SetUp runs, so the driver is chosen in time for Open. They are
    // destroyed in reverse order: the device lets go first, then the folder with its files, then
    // the variable.
    ScopedEnv silentDriver{"SDL_AUDIODRIVER", "dummy"};
    TempFolder folder;
    std::shared_ptr<eng::IAudioDevice> device;
};

TEST_F(SdlAudioDeviceTest, LoadsSoundFilesAndRefusesWhatIsNotOne) {
    std::ofstream(folder.path() / "garbage.wav") << "not a sound at all";

    const eng::AudioClipPtr clip = device->Load(PathOf("clip.wav"));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), PathOf("clip.wav"));
    EXPECT_EQ(device->Load(PathOf("missing.wav")), nullptr);
    EXPECT_EQ(device->Load(PathOf("garbage.wav")), nullptr);
    EXPECT_EQ(device->Load(folder.path().string()), nullptr);
}

TEST_F(SdlAudioDeviceTest, MusicPlaysLoopedIsReplacedAndStops) {
    const eng::AudioClipPtr first = device->LoadMusic(PathOf("music.wav"));
    const eng::AudioClipPtr second = device->LoadMusic(PathOf("clip.wav"));

    device->PlayMusic(first, true);
    EXPECT_TRUE(device->IsMusicPlaying());
    device->PlayMusic(second, true);
    EXPECT_TRUE(device->IsMusicPlaying());
    device->StopMusic();
    EXPECT_FALSE(device->IsMusicPlaying());

    device->PlayMusic(first, true);
    // A null track stops the music instead of leaving the old track running. The same goes below
    // for a sound that came from Load and not from LoadMusic.
    device->PlayMusic(nullptr, true);
    EXPECT_FALSE(device->IsMusicPlaying());
    device->PlayMusic(first, true);
    device->PlayMusic(device->Load(PathOf("clip.wav")), true);  // a clip is not a track
    EXPECT_FALSE(device->IsMusicPlaying());
}

TEST_F(SdlAudioDeviceTest, MusicThatIsMissingOrNotASoundDoesNotLoad) {
    std::ofstream(folder.path() / "garbage.ogg") << "not a sound at all";
    EXPECT_EQ(device->LoadMusic(PathOf("missing.ogg")), nullptr);
    EXPECT_EQ(device->LoadMusic(PathOf("garbage.ogg")), nullptr);
}

TEST_F(SdlAudioDeviceTest, MutedMusicKeepsPlayingAndKeepsItsVolume) {
    device->PlayMusic(device->LoadMusic(PathOf("music.wav")), true);
    device->SetMusicVolume(0.4f);
    // Muting must not overwrite the volume that callers read: it is 0.4 while muted and still 0.4
    // afterwards.
    device->SetMusicMute(true);

    EXPECT_TRUE(device->MusicMute());
    EXPECT_FLOAT_EQ(device->MusicVolume(), 0.4f);
    EXPECT_TRUE(device->IsMusicPlaying());
    device->SetMusicMute(false);
    EXPECT_FLOAT_EQ(device->MusicVolume(), 0.4f);
}

TEST_F(SdlAudioDeviceTest, ClipsOverlapOnTheirOwnChannelsAndMuteAlone) {
    device->PlayMusic(device->LoadMusic(PathOf("music.wav")), true);
    // The test's only reference to each clip ends with the statement, so the device has to keep
    // the sound alive while it plays. Mix_Playing(-1) counts the clip channels; the music is not
    // among them.
    for (int i = 0; i < 3; ++i) device->PlayClip(device->Load(PathOf("clip.wav")), 0.5f);  // each let go at once
    EXPECT_EQ(Mix_Playing(-1), 3);

    // Three channels are busy already, so this asks for three more than there are.
    for (int i = 0; i < plat::SdlAudioDevice::kChannels; ++i) device->PlayClip(device->Load(PathOf("clip.wav")), 1);
    EXPECT_EQ(Mix_Playing(-1), plat::SdlAudioDevice::kChannels);  // the extra clips are dropped, the music stays
    EXPECT_TRUE(device->IsMusicPlaying());

    // Muting also ends the clips that are sounding: afterwards neither they nor the new one takes
    // up a channel.
    device->SetClipMute(true);
    device->PlayClip(device->Load(PathOf("clip.wav")), 1);
    EXPECT_TRUE(device->ClipMute());
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(device->IsMusicPlaying());
    EXPECT_TRUE(eng::Log::Drain().empty());
}

TEST_F(SdlAudioDeviceTest, ClipsMayOutliveTheDevice) {
    const eng::AudioClipPtr clip = device->Load(PathOf("clip.wav"));
    const eng::AudioClipPtr music = device->LoadMusic(PathOf("music.wav"));
    device->PlayClip(clip, 1);
    device->PlayMusic(music, true);
    // Both sounds are still playing when the device is let go, and the test holds on to them until
    // its end.
    device.reset();
    // Freed after the mixer closed: no crash under the sanitizers.
    EXPECT_EQ(clip->name(), PathOf("clip.wav"));
    EXPECT_EQ(music->name(), PathOf("music.wav"));
}

// One line for the missing device, and no line per sound file: the files are
// there, only nothing can play them.
TEST(SdlAudioDeviceFallbackTest, WithoutASoundDeviceSaysSoOnceAndStillLoadsTheFiles) {
    ScopedEnv noDevice("SDL_AUDIODRIVER", "no-such-driver");
    TempFolder folder;
    WriteWav(folder.path() / "clip.wav", 0.1);
    eng::Log::Drain();

    std::shared_ptr<eng::IAudioDevice> device = plat::SdlAudioDevice::Open();
    ASSERT_NE(device, nullptr);
    const auto log = eng::Log::Drain();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].level, eng::Log::Level::Info);
    EXPECT_EQ(log[0].text, "no audio device: playing without sound");

    // Even without sound, a file that exists is told apart from one that does not.
    EXPECT_NE(device->Load((folder.path() / "clip.wav").string()), nullptr);
    EXPECT_EQ(device->Load((folder.path() / "missing.wav").string()), nullptr);
    device->SetMusicVolume(0.3f);
    device->SetMusicMute(true);
    device->PlayMusic(device->LoadMusic((folder.path() / "clip.wav").string()), true);
    // The silent device keeps volume, mute and playing state like a real one, so callers that ask
    // for them need no special case.
    EXPECT_FLOAT_EQ(device->MusicVolume(), 0.3f);
    EXPECT_TRUE(device->MusicMute());
    EXPECT_TRUE(device->IsMusicPlaying());
    device->StopMusic();
    EXPECT_FALSE(device->IsMusicPlaying());
    EXPECT_TRUE(eng::Log::Drain().empty());
}

}  // namespace
