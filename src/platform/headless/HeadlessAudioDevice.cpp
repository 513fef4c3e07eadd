/*
 * Remembers the track and clip it is asked to play and lets three state reports read them from its
 * fields on request.
 */
#include "platform/headless/HeadlessAudioDevice.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace plat {
namespace {
class SilentClip final : public eng::AudioClip {
public:
    explicit SilentClip(const std::string& path) : AudioClip(path) {}
};

// A clip named "sounds/deal.wav" shows as "deal"; a null clip gives an empty string.
std::string Stem(const eng::AudioClipPtr& clip) {
    return clip ? std::filesystem::path(clip->name()).stem().string() : std::string();
}
std::string ThreeDecimals(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
    return text;
}
}  // namespace

// The callbacks hold `this`, so the device must stay at one address while they are registered.
HeadlessAudioDevice::HeadlessAudioDevice()
    : reports_{eng::StateReport::Register("music", [this] { return Stem(music_); }),
               eng::StateReport::Register("lastClip", [this] { return lastClip_; }),
               eng::StateReport::Register("musicVolume", [this] { return ThreeDecimals(musicVolume_); })} {}

eng::AudioClipPtr HeadlessAudioDevice::Load(const std::string& path) {
    // With the error code a file system failure does not throw but counts as a missing file.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return nullptr;
    return std::make_shared<SilentClip>(path);
}

void HeadlessAudioDevice::PlayMusic(const eng::AudioClipPtr& clip, bool) { music_ = clip; }

void HeadlessAudioDevice::PlayClip(const eng::AudioClipPtr& clip, float) {
    // A null or muted clip leaves the previous name in place.
    if (clip && !clipMute_) lastClip_ = Stem(clip);
}

}  // namespace plat
