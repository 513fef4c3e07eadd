#pragma once
#include <memory>
#include <vector>

#include "engine/services/Audio.h"
#include "platform/sdl/SdlSubsystem.h"

namespace plat {

// The game's two players on SDL2_mixer. Every sound is a decoded chunk: the
// music track loops on a channel of its own, so its volume and mute are exact,
// and clips overlap on the other channels.
class SdlAudioDevice final : public eng::IAudioDevice {
public:
    static constexpr int kChannels = 32;  // one for music, the rest for overlapping clips

    // The mixer on the default sound device. Without one (no sound card, CI)
    // a single Info line is logged and a silent NullAudioDevice is returned.
    static std::shared_ptr<eng::IAudioDevice> Open();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // A WAV file or another format SDL2_mixer decodes; null when missing or unreadable.
    eng::AudioClipPtr Load(const std::string& path) override;

    void PlayMusic(const eng::AudioClipPtr& clip, bool loop) override;  // null stops the music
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
    // The clip last started on each channel, kept alive while it may sound.
    std::vector<eng::AudioClipPtr> sounding_;
    float musicVolume_ = 1;
    bool musicMute_ = false, clipMute_ = false;
};

}  // namespace plat
