/*
 * Publishes what a headless run would be playing, through callbacks that read the device's current
 * values.
 */
#include "platform/headless/HeadlessAudioDevice.h"

#include <filesystem>

#include "platform/headless/ScriptText.h"

namespace plat {
namespace {
// The clip name "bgm/lobby.ogg" gives "lobby".
std::string Stem(const eng::AudioClipPtr& clip) {
    return clip ? std::filesystem::path(clip->name()).stem().string() : std::string();
}
}  // namespace

HeadlessAudioDevice::HeadlessAudioDevice()
    : reports_{eng::StateReport::Register("music", [this] { return Stem(music()); }),
               eng::StateReport::Register("lastClip", [this] { return lastClip_; }),
               eng::StateReport::Register("musicVolume",
                                          [this] { return script_text::ThreeDecimals(MusicVolume()); })} {}

// A null or muted clip leaves lastClip_ as it was; the volume plays no part.
void HeadlessAudioDevice::PlayClip(const eng::AudioClipPtr& clip, float) {
    if (clip && !ClipMute()) lastClip_ = Stem(clip);
}

}  // namespace plat
