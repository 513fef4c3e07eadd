/*
 * Opens SDL2_mixer in float stereo and plays one streamed music track beside up to 32 clips. Open
 * or OpenRecorder builds the device; Load and LoadMusic wrap mixer handles in two distinct clip
 * types, and PlayClip and PlayMusic cast back to them, so a clip of the wrong type is not played.
 * The device shares ownership of what it started, because freeing a handle that still sounds would
 * stop it. Mixed audio passes through LimitMasterBus on the mixer's thread, so the limiter must
 * outlive that hook.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include <SDL_mixer.h>

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/services/Log.h"
#include "platform/headless/SilentAudioDevice.h"

namespace plat {
namespace {
// Mix_OpenAudio takes this as sample frames: 1024 / 44100 is about 0.023 s.
constexpr int kChunkBytes = 1024;  // about 23 ms at 44.1 kHz: clips start promptly
constexpr int kStereo = 2;

// The cast holds because Open asks for AUDIO_F32SYS. A stereo float frame is 8 bytes, so 8192
// bytes are 1024 frames.
void LimitMasterBus(void* limiter, Uint8* stream, int bytes) {
    static_cast<SoftLimiter*>(limiter)->Process(reinterpret_cast<float*>(stream),
                                                static_cast<std::size_t>(bytes) / (kStereo * sizeof(float)));
}

// The device may settle on another rate than was asked for, and the limiter's release time depends
// on the real one. Needs the mixer open, or the default comes back.
int MixerRate() {
    int rate = MIX_DEFAULT_FREQUENCY, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    return rate;
}

class SdlAudioClip final : public eng::AudioClip {
public:
    SdlAudioClip(const std::string& path, Mix_Chunk* chunk) : AudioClip(path), chunk_(chunk) {}
    ~SdlAudioClip() override { Mix_FreeChunk(chunk_); }
    SdlAudioClip(const SdlAudioClip&) = delete;
    SdlAudioClip& operator=(const SdlAudioClip&) = delete;
    Mix_Chunk* chunk() const { return chunk_; }

private:
    Mix_Chunk* chunk_;
};

class SdlMusicTrack final : public eng::AudioClip {
public:
    SdlMusicTrack(const std::string& path, Mix_Music* music) : AudioClip(path), music_(music) {}
    ~SdlMusicTrack() override { Mix_FreeMusic(music_); }
    SdlMusicTrack(const SdlMusicTrack&) = delete;
    SdlMusicTrack& operator=(const SdlMusicTrack&) = delete;
    Mix_Music* music() const { return music_; }

private:
    Mix_Music* music_;
};

// Null for a null pointer, a music track or another device's clip, which PlayClip then ignores.
Mix_Chunk* ChunkOf(const eng::AudioClipPtr& clip) {
    const auto* ours = dynamic_cast<const SdlAudioClip*>(clip.get());
    return ours ? ours->chunk() : nullptr;
}

Mix_Music* MusicOf(const eng::AudioClipPtr& clip) {
    const auto* ours = dynamic_cast<const SdlMusicTrack*>(clip.get());
    return ours ? ours->music() : nullptr;
}

// Out-of-range volumes are clamped first: 0.5 becomes 64 of 128, and 1.5 becomes 128.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

std::shared_ptr<eng::IAudioDevice> SdlAudioDevice::Open() {
    auto audio = std::make_unique<SdlSubsystem>(SDL_INIT_AUDIO);
    // Mixed in float, so the sum of loud clips is not cut off before the limiter sees it.
    if (!audio->open() || Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_F32SYS, kStereo, kChunkBytes) != 0) {
        eng::Log::Info("no audio device: playing without sound");
        return std::make_shared<SilentAudioDevice>();
    }
    return std::shared_ptr<SdlAudioDevice>(new SdlAudioDevice(std::move(audio)));
}

std::shared_ptr<SdlAudioDevice> SdlAudioDevice::OpenRecorder(const std::string& file) {
    // SDL reads both variables while it opens the audio, so they must be set before Open.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    // Open falls back to a SilentAudioDevice, which fails this cast and so shows that opening
    // failed.
    auto device = std::dynamic_pointer_cast<SdlAudioDevice>(Open());
    if (!device) eng::Log::Error("Audio: cannot record the sound into " + file + ".");
    return device;
}

SdlAudioDevice::SdlAudioDevice(std::unique_ptr<SdlSubsystem> audio)
    : audio_(std::move(audio)), sounding_(kChannels), limiter_(std::make_unique<SoftLimiter>(MixerRate())) {
    Mix_AllocateChannels(kChannels);
    Mix_SetPostMix(LimitMasterBus, limiter_.get());
}

SdlAudioDevice::~SdlAudioDevice() {
    // The hook goes first so the mixer's thread no longer uses the limiter. The clips are let go
    // while the mixer is still open, and audio_ quits the subsystem only after this body.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    sounding_.clear();
    music_.reset();
    Mix_CloseAudio();
}

eng::AudioClipPtr SdlAudioDevice::Load(const std::string& path) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    return chunk ? std::make_shared<SdlAudioClip>(path, chunk) : nullptr;
}

eng::AudioClipPtr SdlAudioDevice::LoadMusic(const std::string& path) {
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    return music ? std::make_shared<SdlMusicTrack>(path, music) : nullptr;
}

void SdlAudioDevice::PlayMusic(const eng::AudioClipPtr& clip, bool loop) {
    Mix_Music* music = MusicOf(clip);
    if (!music) return StopMusic();
    ApplyMusicVolume();
    Mix_PlayMusic(music, loop ? -1 : 0);
    music_ = clip;
}

void SdlAudioDevice::StopMusic() {
    Mix_HaltMusic();
    music_.reset();
}

bool SdlAudioDevice::IsMusicPlaying() const { return Mix_PlayingMusic() != 0; }

void SdlAudioDevice::SetMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyMusicVolume();
}

void SdlAudioDevice::SetMusicMute(bool mute) {
    musicMute_ = mute;
    ApplyMusicVolume();
}

// Muting leaves the stored volume untouched, so unmuting brings it back.
void SdlAudioDevice::ApplyMusicVolume() const { Mix_VolumeMusic(musicMute_ ? 0 : MixerVolume(musicVolume_)); }

void SdlAudioDevice::PlayClip(const eng::AudioClipPtr& clip, float volume) {
    Mix_Chunk* chunk = ChunkOf(clip);
    const int channel = chunk && !clipMute_ ? FreeClipChannel() : -1;
    if (channel < 0) return;
    // The volume is set before the clip starts so its first samples are not too loud.
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
    sounding_[channel] = clip;
}

void SdlAudioDevice::SetClipMute(bool mute) {
    clipMute_ = mute;
    if (!mute) return;
    // Channel -1 means all of them; music is not on a channel and plays on.
    Mix_HaltChannel(-1);
}

int SdlAudioDevice::FreeClipChannel() {
    for (int channel = 0; channel < kChannels; ++channel)
        if (!Mix_Playing(channel)) return channel;
    return -1;
}

}  // namespace plat
