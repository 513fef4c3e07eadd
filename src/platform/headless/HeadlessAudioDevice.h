#pragma once
#include <array>
#include <string>

#include "engine/services/Audio.h"
#include "engine/services/StateReport.h"

namespace plat {

// Sound for a headless run: a file that exists loads (so a missing one is
// still noticed), nothing is heard, and what would be heard is shown to
// scripts as state values: "music" (the playing track's file name without
// its extension, empty when none), "musicVolume" (the music player's volume,
// three decimals, so a fade can be followed) and "lastClip" (the last clip
// heard, muted clips are not).
class HeadlessAudioDevice final : public eng::IAudioDevice {
public:
    HeadlessAudioDevice();
    HeadlessAudioDevice(const HeadlessAudioDevice&) = delete;
    HeadlessAudioDevice& operator=(const HeadlessAudioDevice&) = delete;

    eng::AudioClipPtr Load(const std::string& path) override;

    void PlayMusic(const eng::AudioClipPtr& clip, bool loop) override;
    void StopMusic() override { music_.reset(); }
    bool IsMusicPlaying() const override { return music_ != nullptr; }
    void SetMusicVolume(float volume) override { musicVolume_ = volume; }
    float MusicVolume() const override { return musicVolume_; }
    void SetMusicMute(bool mute) override { musicMute_ = mute; }
    bool MusicMute() const override { return musicMute_; }

    void PlayClip(const eng::AudioClipPtr& clip, float volume) override;
    void SetClipMute(bool mute) override { clipMute_ = mute; }
    bool ClipMute() const override { return clipMute_; }

private:
    eng::AudioClipPtr music_;
    std::string lastClip_;
    float musicVolume_ = 1;
    bool musicMute_ = false, clipMute_ = false;
    std::array<eng::Subscription, 3> reports_;  // last: they end before the values they read
};

}  // namespace plat
