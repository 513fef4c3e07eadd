#pragma once
#include <memory>
#include <string>

namespace eng {

// Sound data loaded from a file; what it holds is the backend's business.
class AudioClip {
public:
    virtual ~AudioClip() = default;
    const std::string& name() const { return name_; }

protected:
    explicit AudioClip(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
};
using AudioClipPtr = std::shared_ptr<AudioClip>;

// The two players the game has: one music track at a time, and clips that
// overlap. Volumes are 0..1; a muted player keeps its volume.
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    virtual AudioClipPtr Load(const std::string& path) = 0;  // null when missing or unreadable
    // A music track, which a backend may stream from its file instead of decoding it whole.
    virtual AudioClipPtr LoadMusic(const std::string& path) { return Load(path); }

    virtual void PlayMusic(const AudioClipPtr& clip, bool loop) = 0;  // set track and play
    virtual void StopMusic() = 0;
    virtual bool IsMusicPlaying() const = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual float MusicVolume() const = 0;
    virtual void SetMusicMute(bool mute) = 0;
    virtual bool MusicMute() const = 0;

    virtual void PlayClip(const AudioClipPtr& clip, float volume) = 0;  // play once, overlapping
    virtual void SetClipMute(bool mute) = 0;
    virtual bool ClipMute() const = 0;
};

// Plays nothing, remembers its settings (no sound device, tests).
class NullAudioDevice : public IAudioDevice {
public:
    AudioClipPtr Load(const std::string&) override { return nullptr; }
    void PlayMusic(const AudioClipPtr& clip, bool) override { playing_ = clip != nullptr; }
    void StopMusic() override { playing_ = false; }
    bool IsMusicPlaying() const override { return playing_; }
    void SetMusicVolume(float v) override { musicVolume_ = v; }
    float MusicVolume() const override { return musicVolume_; }
    void SetMusicMute(bool m) override { musicMute_ = m; }
    bool MusicMute() const override { return musicMute_; }
    void PlayClip(const AudioClipPtr&, float) override {}
    void SetClipMute(bool m) override { clipMute_ = m; }
    bool ClipMute() const override { return clipMute_; }

private:
    bool playing_ = false, musicMute_ = false, clipMute_ = false;
    float musicVolume_ = 1;
};

class Audio {
public:
    static IAudioDevice& Device();
    static void Install(std::shared_ptr<IAudioDevice> device);  // null restores the silent device
};

}  // namespace eng
