/*
 * Remembers the current music track without playing it.
 */
#include "platform/headless/SilentAudioDevice.h"

#include <filesystem>
#include <system_error>

namespace plat {
namespace {
class SilentClip final : public eng::AudioClip {
public:
    explicit SilentClip(const std::string& path) : AudioClip(path) {}
};
}  // namespace

eng::AudioClipPtr SilentAudioDevice::Load(const std::string& path) {
    std::error_code error;
    // The error_code overload reports failure instead of throwing, so a path that cannot be
    // examined also counts as missing.
    if (!std::filesystem::is_regular_file(path, error)) return nullptr;
    return std::make_shared<SilentClip>(path);
}

void SilentAudioDevice::PlayMusic(const eng::AudioClipPtr& clip, bool) { music_ = clip; }

}  // namespace plat
