#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/services/Audio.h"

// Plays every sound of the game by name on the audio device's two players:
// one music track at a time, switched with a fade, and overlapping clips.
// Files are loaded on first use from the Sound folder of the game's files
// (the asset source says where that is); a missing one is logged once and
// plays nothing. A clip starts at most once a frame.
class SoundManager : public eng::Component {
public:
    // Each half of a music fade moves the volume by this much per second, over this many fixed ticks.
    static constexpr float kFadeVolumePerSecond = 0.7f;
    static constexpr int kFadeTicks = 50;

    static eng::Ref<SoundManager>& instance();

    // Where the asset source says the named music or clip lies.
    static std::string MusicPath(const std::string& name);
    static std::string ClipPath(const std::string& name);

    // Fades over to the named music unless it is already what plays (or is about to).
    void PlayBg(const std::string& clipName);
    void PlayBg(const eng::AudioClipPtr& clip);
    // Nothing when the clip player is muted at the time of the call.
    void PlayClip(const std::string& clipName, float volume = 1, float delayTime = 0);
    // The running manager plays the named clip at once; without one nothing plays.
    static void PlayIfRunning(const std::string& clipName, float volume = 1);
    void PlayClip(const eng::AudioClipPtr& clip);
    // The named clip for a scene to hold, or the named music; null when its file is missing.
    eng::AudioClipPtr LoadClip(const std::string& clipName);
    eng::AudioClipPtr LoadMusic(const std::string& musicName);

    // The track on the music player; null until the first fade switches.
    const eng::AudioClipPtr& bgClip() const { return bgClip_; }

    void Awake() override;
    void OnDestroy() override;

private:
    enum class Kind { Music, Clip };
    eng::AudioClipPtr Load(const std::string& name, const std::string& path, Kind kind);
    eng::Routine FadeOver(eng::AudioClipPtr clip);
    eng::Routine PlayClipLater(std::string clipName, float volume, float delayTime);
    void PlayClipNow(const std::string& clipName, float volume);
    void Start(const eng::AudioClipPtr& clip, float volume);
    static void ChangeMusicVolume(float delta);

    eng::AudioClipPtr bgClip_;
    // What the latest fade heads for; an older fade does not switch to its own track.
    eng::AudioClipPtr bgTarget_;
    // By path; null for a file that was missing, so it is reported once.
    std::map<std::string, eng::AudioClipPtr> loaded_;
    std::int64_t startedFrame_ = -1;
    std::vector<eng::AudioClipPtr> startedThisFrame_;
};
