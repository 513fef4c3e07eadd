#pragma once
#include "engine/services/Audio.h"

namespace plat {

// Sound with nothing to play it on (a headless run, a window without a sound
// device): a file that exists loads, so only a file that is really missing
// is reported as one; nothing is heard; the players keep their track,
// volume and mutes as a real device would.
class SilentAudioDevice : public eng::IAudioDevice {
public:
    eng::AudioClipPtr Load(const std::string& path) override;

    void PlayMusic(const eng::AudioClipPtr& clip, bool loop) override;
    void StopMusic() override { music_.reset(); }
    bool IsMusicPlaying() const override { return music_ != nullptr; }
    void SetMusicVolume(float volume) override { musicVolume_ = volume; }
    float MusicVolume() const override { return musicVolume_; }
    void SetMusicMute(bool mute) override { musicMute_ = mute; }
    bool MusicMute() const override { return musicMute_; }

    void PlayClip(const eng::AudioClipPtr&, float) override {}
    void SetClipMute(bool mute) override { clipMute_ = mute; }
    bool ClipMute() const override { return clipMute_; }

protected:
    const eng::AudioClipPtr& music() const { return music_; }

private:
    eng::AudioClipPtr music_;
    float musicVolume_ = 1;
    bool musicMute_ = false, clipMute_ = false;
};

}  // namespace plat
