#pragma once
#include <memory>
#include <vector>

#include "engine/services/Audio.h"
#include "platform/sdl/SdlSubsystem.h"
#include "platform/sdl/SoftLimiter.h"

namespace plat {

// The game's two players on SDL2_mixer. Music is streamed from its file by
// the mixer's music player, so a long track costs neither the memory nor the
// pause of decoding it whole; clips are decoded chunks that overlap on the
// mixer's channels. The sum goes through a limiter on its way out, so many
// sounds at once never clip.
class SdlAudioDevice final : public eng::IAudioDevice {
public:
    static constexpr int kChannels = 32;  // clips sounding at once

    // The mixer on the default sound device. Without one (no sound card, CI)
    // one Info line says so and a SilentAudioDevice stands in, so the sound
    // files still load and only one that is really missing is reported.
    static std::shared_ptr<eng::IAudioDevice> Open();
    // The same mixer on SDL's disk driver: what it plays is written to the
    // file in real time, as raw 32-bit float stereo at the mixer's rate.
    // Null, with a logged error, when it cannot.
    static std::shared_ptr<SdlAudioDevice> OpenRecorder(const std::string& file);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // A clip: an Ogg Vorbis, WAV or other file SDL2_mixer decodes; null when missing or unreadable.
    eng::AudioClipPtr Load(const std::string& path) override;
    // A music track, opened for streaming; null when missing or unreadable.
    eng::AudioClipPtr LoadMusic(const std::string& path) override;

    void PlayMusic(const eng::AudioClipPtr& clip, bool loop) override;  // anything but a music track stops the music
    void StopMusic() override;
    bool IsMusicPlaying() const override;
    void SetMusicVolume(float volume) override;
    float MusicVolume() const override { return musicVolume_; }
    void SetMusicMute(bool mute) override;
    bool MusicMute() const override { return musicMute_; }

    // Dropped when every clip channel is busy or clips are muted.
    void PlayClip(const eng::AudioClipPtr& clip, float volume) override;
    void SetClipMute(bool mute) override;  // muting also silences the clips still sounding
    bool ClipMute() const override { return clipMute_; }

private:
    explicit SdlAudioDevice(std::unique_ptr<SdlSubsystem> audio);
    void ApplyMusicVolume() const;
    static int FreeClipChannel();

    std::unique_ptr<SdlSubsystem> audio_;
    // What each channel and the music player last started, kept alive while it may sound.
    std::vector<eng::AudioClipPtr> sounding_;
    eng::AudioClipPtr music_;
    std::unique_ptr<SoftLimiter> limiter_;  // the mixer's thread runs it
    float musicVolume_ = 1;
    bool musicMute_ = false, clipMute_ = false;
};

}  // namespace plat
