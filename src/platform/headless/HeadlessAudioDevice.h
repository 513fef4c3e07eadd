#pragma once
#include <array>
#include <string>

#include "engine/services/StateReport.h"
#include "platform/headless/SilentAudioDevice.h"

namespace plat {

// Sound for a headless run: silent, and what would be heard is shown to
// scripts as state values: "music" (the playing track's file name without
// its extension, empty when none), "musicVolume" (the music player's volume,
// three decimals, so a fade can be followed) and "lastClip" (the last clip
// heard, muted clips are not).
class HeadlessAudioDevice final : public SilentAudioDevice {
public:
    HeadlessAudioDevice();
    HeadlessAudioDevice(const HeadlessAudioDevice&) = delete;
    HeadlessAudioDevice& operator=(const HeadlessAudioDevice&) = delete;

    void PlayClip(const eng::AudioClipPtr& clip, float volume) override;

private:
    std::string lastClip_;
    std::array<eng::Subscription, 3> reports_;  // last: they end before the values they read
};

}  // namespace plat
