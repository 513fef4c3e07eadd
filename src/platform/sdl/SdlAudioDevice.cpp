#include "platform/sdl/SdlAudioDevice.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/services/Log.h"

namespace plat {
namespace {
constexpr int kMusicChannel = 0;
constexpr int kChunkBytes = 1024;  // about 23 ms at 44.1 kHz: clips start promptly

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

Mix_Chunk* ChunkOf(const eng::AudioClipPtr& clip) {
    const auto* ours = dynamic_cast<const SdlAudioClip*>(clip.get());
    return ours ? ours->chunk() : nullptr;
}

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

std::shared_ptr<eng::IAudioDevice> SdlAudioDevice::Open() {
    auto audio = std::make_unique<SdlSubsystem>(SDL_INIT_AUDIO);
    if (!audio->open() ||
        Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, kChunkBytes) != 0) {
        eng::Log::Info(std::string("Audio: no sound device (") + SDL_GetError() + "), playing silently.");
        return std::make_shared<eng::NullAudioDevice>();
    }
    return std::shared_ptr<SdlAudioDevice>(new SdlAudioDevice(std::move(audio)));
}

SdlAudioDevice::SdlAudioDevice(std::unique_ptr<SdlSubsystem> audio)
    : audio_(std::move(audio)), sounding_(kChannels) {
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(1);  // the music channel is never handed to a clip
}

SdlAudioDevice::~SdlAudioDevice() {
    Mix_HaltChannel(-1);
    sounding_.clear();
    Mix_CloseAudio();
}

eng::AudioClipPtr SdlAudioDevice::Load(const std::string& path) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    return chunk ? std::make_shared<SdlAudioClip>(path, chunk) : nullptr;
}

void SdlAudioDevice::PlayMusic(const eng::AudioClipPtr& clip, bool loop) {
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return StopMusic();
    ApplyMusicVolume();
    Mix_PlayChannel(kMusicChannel, chunk, loop ? -1 : 0);
    sounding_[kMusicChannel] = clip;
}

void SdlAudioDevice::StopMusic() {
    Mix_HaltChannel(kMusicChannel);
    sounding_[kMusicChannel].reset();
}

bool SdlAudioDevice::IsMusicPlaying() const { return Mix_Playing(kMusicChannel) != 0; }

void SdlAudioDevice::SetMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyMusicVolume();
}

void SdlAudioDevice::SetMusicMute(bool mute) {
    musicMute_ = mute;
    ApplyMusicVolume();
}

void SdlAudioDevice::ApplyMusicVolume() const { Mix_Volume(kMusicChannel, musicMute_ ? 0 : MixerVolume(musicVolume_)); }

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
    for (int channel = kMusicChannel + 1; channel < kChannels; ++channel) Mix_HaltChannel(channel);
}

int SdlAudioDevice::FreeClipChannel() {
    for (int channel = kMusicChannel + 1; channel < kChannels; ++channel)
        if (!Mix_Playing(channel)) return channel;
    return -1;
}

}  // namespace plat
