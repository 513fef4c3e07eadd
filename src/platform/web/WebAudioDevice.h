#pragma once
#include <memory>
#include <string>

#include "engine/services/Audio.h"

namespace plat::web {

// The game's two players on the page's Web Audio context. Files are fetched
// and decoded by the browser in the background, so loading never holds up a
// frame; a clip asked for before it is decoded is skipped, a track starts as
// soon as it is. Browsers start sound only after a gesture: the context is
// resumed by the first touch, click or key, and suspended while the page is
// hidden.
class WebAudioDevice final : public eng::IAudioDevice {
public:
    static constexpr int kChannels = 32;  // clips sounding at once

    // A silent NullAudioDevice, with one Info line, when the browser has no Web Audio.
    static std::shared_ptr<eng::IAudioDevice> Open();

    eng::AudioClipPtr Load(const std::string& path) override;

    void PlayMusic(const eng::AudioClipPtr& clip, bool loop) override;  // anything but our clip stops the music
    void StopMusic() override;
    bool IsMusicPlaying() const override;
    void SetMusicVolume(float volume) override;
    float MusicVolume() const override { return musicVolume_; }
    void SetMusicMute(bool mute) override;
    bool MusicMute() const override { return musicMute_; }

    void PlayClip(const eng::AudioClipPtr& clip, float volume) override;  // dropped when muted or all channels sound
    void SetClipMute(bool mute) override;  // muting also silences the clips still sounding
    bool ClipMute() const override { return clipMute_; }

private:
    WebAudioDevice() = default;
    void ApplyMusicVolume() const;

    float musicVolume_ = 1;
    bool musicMute_ = false, clipMute_ = false;
};

}  // namespace plat::web
