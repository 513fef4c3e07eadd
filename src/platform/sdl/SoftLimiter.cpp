/*
 * Turns loud stereo down by a smoothed gain worked out ahead of a 256-frame delay. Each new
 * frame's needed gain passes through LowestNeeded, Released and Averaged before the delayed frame
 * is scaled. All state carries over between calls, so blocks must arrive in order.
 */
#include "platform/sdl/SoftLimiter.h"

#include <algorithm>
#include <cmath>

namespace plat {

SoftLimiter::SoftLimiter(int sampleRate)
    : releaseKeep_(std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(std::max(sampleRate, 1))))) {
    averaged_.fill(1);
    averagedSum_ = kWindow;
}

void SoftLimiter::Process(float* interleaved, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i, ++frame_) {
        float* sample = interleaved + 2 * i;
        const float peak = std::max(std::fabs(sample[0]), std::fabs(sample[1]));
        // A peak of 1.76 needs 0.88 / 1.76 = 0.5.
        const float needed = peak > kCeiling ? kCeiling / peak : 1.0f;
        gain_ = Averaged(Released(LowestNeeded(needed)));

        // Out goes the frame that entered a window ago; every gain averaged for it was at most what it needed.
        const std::size_t slot = 2 * (frame_ % kWindow);
        const float left = delay_[slot], right = delay_[slot + 1];
        delay_[slot] = sample[0];
        delay_[slot + 1] = sample[1];
        sample[0] = std::clamp(left * gain_, -kCeiling, kCeiling);
        sample[1] = std::clamp(right * gain_, -kCeiling, kCeiling);
    }
}

// Entries at or above the newcomer are dropped, as they leave the window sooner and can no longer
// be its minimum: 0.5, 0.8 and then 0.7 leaves 0.5, 0.7.
float SoftLimiter::LowestNeeded(float needed) {
    while (runCount_ > 0 && runGain_[(runFirst_ + runCount_ - 1) % kRun] >= needed) --runCount_;
    const std::size_t last = (runFirst_ + runCount_) % kRun;
    runGain_[last] = needed;
    runFrame_[last] = frame_;
    ++runCount_;
    if (runFrame_[runFirst_] + kRun <= frame_) {
        runFirst_ = (runFirst_ + 1) % kRun;
        --runCount_;
    }
    return runGain_[runFirst_];
}

float SoftLimiter::Released(float lowest) {
    // The gap to 1 shrinks by the factor releaseKeep_ each frame: after 0.25 s a gain of 0.5 can
    // be back at about 0.82.
    released_ = std::min(lowest, 1.0f - (1.0f - released_) * releaseKeep_);
    return released_;
}

float SoftLimiter::Averaged(float released) {
    float& oldest = averaged_[frame_ % kWindow];
    averagedSum_ += released - oldest;
    oldest = released;
    return static_cast<float>(averagedSum_ / kWindow);
}

}  // namespace plat
