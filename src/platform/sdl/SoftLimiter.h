#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace plat {

// The master bus's limiter: holds interleaved stereo float samples under a
// ceiling without clipping them. It looks a few milliseconds ahead (the
// output is delayed by as much), so the gain is already down when a peak
// arrives, and comes back up slowly: sound under the ceiling passes
// unchanged, and a loud moment is turned down as a whole, never pumped.
class SoftLimiter {
public:
    static constexpr float kCeiling = 0.88f;       // -1.11 dBFS
    static constexpr int kLookAheadFrames = 256;   // 5.8 ms at 44.1 kHz
    static constexpr float kReleaseSeconds = 0.25f;  // time constant of the gain's recovery

    explicit SoftLimiter(int sampleRate);

    // Limits `frames` stereo frames in place.
    void Process(float* interleaved, std::size_t frames);
    // The gain applied to the last frame out.
    float gain() const { return gain_; }

private:
    static constexpr std::size_t kWindow = kLookAheadFrames;
    // The needed gains looked at: the frame going out, and every frame after it still in the delay.
    static constexpr std::size_t kRun = kWindow + 1;

    // The lowest gain any frame of the look-ahead window needs.
    float LowestNeeded(float needed);
    // That gain, dropping at once and recovering with the release time.
    float Released(float lowest);
    // The released gain averaged over the window, so it never steps.
    float Averaged(float released);

    float releaseKeep_;
    std::uint64_t frame_ = 0;
    std::array<float, 2 * kWindow> delay_{};  // the window's frames, still to come out
    // A rising run of (needed gain, frame) pairs, the window's minimum first.
    std::array<float, kRun> runGain_{};
    std::array<std::uint64_t, kRun> runFrame_{};
    std::size_t runFirst_ = 0, runCount_ = 0;
    float released_ = 1;
    std::array<float, kWindow> averaged_{};
    double averagedSum_ = 0;
    float gain_ = 1;
};

}  // namespace plat
