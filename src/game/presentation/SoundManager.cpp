/*
 * Plays music and clips on the audio device, loading files through one cache. Music requests set
 * bgTarget_ and start a fade that switches tracks at its midpoint, if its track is still the
 * target. Clip requests, by name or by pointer, end in Start, which drops repeats within a frame.
 * Awake registers the running manager for the static calls.
 */
#include "game/presentation/SoundManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Instance.h"
#include "engine/core/Time.h"
#include "engine/services/Assets.h"
#include "engine/services/Log.h"
#include "game/presentation/SoundNames.h"

eng::Ref<SoundManager>& SoundManager::instance() { return eng::InstanceOf<SoundManager>(); }

namespace {
std::string SoundPath(const std::string& folder, const std::string& name) {
    return eng::Assets::Source().FilePath(sound::FilePath(folder, name));
}
}  // namespace

std::string SoundManager::MusicPath(const std::string& name) { return SoundPath(sound::kMusicFolder, name); }
std::string SoundManager::ClipPath(const std::string& name) { return SoundPath(sound::kClipFolder, name); }

void SoundManager::Awake() { instance() = this; }

void SoundManager::OnDestroy() {
    // Clears the registration only if it is still this manager's, so one that registered later
    // stays reachable.
    if (instance() == this) instance() = nullptr;
}

void SoundManager::PlayBg(const std::string& clipName) {
    if (auto clip = LoadMusic(clipName)) PlayBg(clip);
}

void SoundManager::PlayBg(const eng::AudioClipPtr& clip) {
    // Compared with the pending track, not the playing one: asking for the old
    // music again during a fade-out must still bring it back.
    if (!clip || clip == bgTarget_ || !isActiveAndEnabled()) return;
    // Set before the fade starts, which makes any older fade skip its switch and a repeated
    // request return early.
    bgTarget_ = clip;
    StartCoroutine(FadeOver(clip));
}

eng::Routine SoundManager::FadeOver(eng::AudioClipPtr clip) {
    // With a fixed step of 0.02 seconds this is 0.014 a tick, or 0.7 over the 50 ticks of each
    // half.
    const float step = kFadeVolumePerSecond * eng::Time::fixedDeltaTime();
    for (int i = 0; i < kFadeTicks; ++i) {
        ChangeMusicVolume(-step);
        co_await eng::NextFixedTick();
    }
    // An overtaken fade skips the switch but still runs its rising half, to counter the volume it
    // took away.
    if (clip == bgTarget_) {
        eng::Audio::Device().PlayMusic(clip, true);
        bgClip_ = clip;
    }
    for (int i = 0; i < kFadeTicks; ++i) {
        ChangeMusicVolume(step);
        co_await eng::NextFixedTick();
    }
}

void SoundManager::ChangeMusicVolume(float delta) {
    eng::IAudioDevice& device = eng::Audio::Device();
    device.SetMusicVolume(std::clamp(device.MusicVolume() + delta, 0.0f, 1.0f));
}

void SoundManager::PlayClip(const std::string& clipName, float volume, float delayTime) {
    // Mute is tested here, before any wait; a delayed clip is not tested again when its time
    // comes.
    if (eng::Audio::Device().ClipMute()) return;
    if (delayTime > 0)
        StartCoroutine(PlayClipLater(clipName, volume, delayTime));
    else
        PlayClipNow(clipName, volume);
}

void SoundManager::PlayIfRunning(const std::string& clipName, float volume) {
    if (instance()) instance()->PlayClip(clipName, volume, 0);
}

void SoundManager::PlayClip(const eng::AudioClipPtr& clip) {
    eng::IAudioDevice& device = eng::Audio::Device();
    if (clip && !device.ClipMute()) Start(clip, 1);
}

// The name is taken by value because the coroutine outlives the call, and a reference could dangle
// after the wait.
eng::Routine SoundManager::PlayClipLater(std::string clipName, float volume, float delayTime) {
    co_await eng::WaitSeconds{delayTime};
    PlayClipNow(clipName, volume);
}

void SoundManager::PlayClipNow(const std::string& clipName, float volume) {
    if (auto clip = LoadClip(clipName)) Start(clip, volume);
}

// Two copies of a clip started in one frame would sound as one at twice the level.
void SoundManager::Start(const eng::AudioClipPtr& clip, float volume) {
    // The list covers one frame only and is emptied by the first clip of a new one. Clips are
    // compared by pointer, which works for names because the cache returns the same pointer for
    // the same path. The second request is dropped whole, even if it asked for a louder volume.
    const std::int64_t frame = eng::Time::frameCount();
    if (frame != startedFrame_) {
        startedFrame_ = frame;
        startedThisFrame_.clear();
    }
    if (std::find(startedThisFrame_.begin(), startedThisFrame_.end(), clip) != startedThisFrame_.end()) return;
    startedThisFrame_.push_back(clip);
    eng::Audio::Device().PlayClip(clip, volume);
}

eng::AudioClipPtr SoundManager::LoadClip(const std::string& clipName) { return Load(clipName, ClipPath(clipName), Kind::Clip); }

eng::AudioClipPtr SoundManager::LoadMusic(const std::string& musicName) {
    return Load(musicName, MusicPath(musicName), Kind::Music);
}

eng::AudioClipPtr SoundManager::Load(const std::string& name, const std::string& path, Kind kind) {
    // A stored null is returned as well, so a file missing at first use is not tried again by this
    // manager. The kind is not part of the key: music and clips stay apart because their folders
    // differ.
    if (auto it = loaded_.find(path); it != loaded_.end()) return it->second;
    eng::IAudioDevice& device = eng::Audio::Device();
    eng::AudioClipPtr clip = kind == Kind::Music ? device.LoadMusic(path) : device.Load(path);
    if (!clip) eng::Log::Info("no sound \"" + name + "\" at " + path);
    loaded_.emplace(path, clip);
    return clip;
}
