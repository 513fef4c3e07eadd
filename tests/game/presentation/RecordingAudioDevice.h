#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/Audio.h"

// An audio device whose files are the paths it is told exist, and which
// remembers what it was asked to play. It does not clamp volumes, so a test
// sees what the game sets.
class RecordingAudioDevice final : public eng::IAudioDevice {
public:
    struct PlayedClip {
        std::string path;
        float volume;
    };

    std::set<std::string> files;
    std::vector<std::string> loads;
    std::vector<std::string> musicStarts;
    std::vector<float> musicVolumes;  // every volume set, in order
    std::vector<PlayedClip> clips;

    eng::AudioClipPtr Load(const std::string& path) override {
        loads.push_back(path);
        if (!files.count(path)) return nullptr;
        return std::make_shared<Clip>(path);
    }
    void PlayMusic(const eng::AudioClipPtr& clip, bool loop) override {
        music_ = clip;
        looping_ = loop;
        musicStarts.push_back(clip->name());
    }
    void StopMusic() override { music_ = nullptr; }
    bool IsMusicPlaying() const override { return music_ != nullptr; }
    void SetMusicVolume(float v) override {
        volume_ = v;
        musicVolumes.push_back(v);
    }
    float MusicVolume() const override { return volume_; }
    void SetMusicMute(bool m) override { musicMute_ = m; }
    bool MusicMute() const override { return musicMute_; }
    void PlayClip(const eng::AudioClipPtr& clip, float volume) override { clips.push_back({clip->name(), volume}); }
    void SetClipMute(bool m) override { clipMute_ = m; }
    bool ClipMute() const override { return clipMute_; }

    std::string musicPath() const { return music_ ? music_->name() : ""; }
    bool looping() const { return looping_; }

private:
    class Clip final : public eng::AudioClip {
    public:
        explicit Clip(std::string path) : AudioClip(std::move(path)) {}
    };
    eng::AudioClipPtr music_;
    bool looping_ = false, musicMute_ = false, clipMute_ = false;
    float volume_ = 1;
};

// Installs a fresh recording device into the test's Runtime, which it goes with.
struct InstalledAudio {
    InstalledAudio() { eng::Audio::Install(device); }
    InstalledAudio(const InstalledAudio&) = delete;
    InstalledAudio& operator=(const InstalledAudio&) = delete;
    std::shared_ptr<RecordingAudioDevice> device = std::make_shared<RecordingAudioDevice>();
};
