/*
 * Feeds the limiter synthetic stereo waves and judges it by its output samples and the gain it
 * reports. Process rewrites its buffer in place and delays the sound by kLookAheadFrames, so the
 * tests keep a copy of the input and compare output frame i with input frame i minus the
 * look-ahead. The cases cover sound that must pass untouched, loud sound that must be turned down
 * smoothly, and the gain's hold and recovery over time.
 */
#include "platform/sdl/SoftLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "CaseNames.h"

namespace {
using plat::SoftLimiter;

constexpr int kRate = 44100;
constexpr double kTwoPi = 6.283185307179586;

// Interleaved stereo frames, both channels the same.
std::vector<float> Stereo(std::size_t frames, const std::function<float(std::size_t)>& wave) {
    std::vector<float> out(2 * frames);
    for (std::size_t i = 0; i < frames; ++i) out[2 * i] = out[2 * i + 1] = wave(i);
    return out;
}

float Sine(std::size_t i, double hertz, double amplitude) {
    return static_cast<float>(amplitude * std::sin(kTwoPi * hertz * static_cast<double>(i) / kRate));
}

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

// The largest step between consecutive frames of the gain the output shows
// against its input a look-ahead earlier: a limiter that clips, or whose gain
// jumps, makes steps; a smooth one hardly any.
float LargestGainStep(const std::vector<float>& in, const std::vector<float>& out) {
    // -1 means that no gain has been measured yet, so the first usable frame sets the base and
    // does not count as a step.
    float largest = 0, previous = -1;
    for (std::size_t i = SoftLimiter::kLookAheadFrames; 2 * i < out.size(); ++i) {
        const float source = in[2 * (i - SoftLimiter::kLookAheadFrames)];
        // Around a zero crossing the division would magnify rounding errors or divide by zero.
        // previous keeps the gain of the last frame that was loud enough.
        if (std::fabs(source) < 0.05f) continue;
        const float gain = out[2 * i] / source;
        if (previous >= 0) largest = std::max(largest, std::fabs(gain - previous));
        previous = gain;
    }
    return largest;
}

TEST(SoftLimiter, SoundUnderTheCeilingComesOutUnchangedOneLookAheadLater) {
    SoftLimiter limiter(kRate);
    const std::vector<float> in = Stereo(4096, [](std::size_t i) { return Sine(i, 440, 0.8); });
    std::vector<float> out = in;
    limiter.Process(out.data(), 4096);

    // The earlier output frames have no input from this buffer behind them. ASSERT_EQ asks for
    // identical samples, not close ones.
    for (std::size_t i = SoftLimiter::kLookAheadFrames; i < 4096; ++i)
        ASSERT_EQ(out[2 * i], in[2 * (i - SoftLimiter::kLookAheadFrames)]) << "frame " << i;
    EXPECT_EQ(limiter.gain(), 1.0f);
}

struct LoudCase {
    const char* name;
    std::function<float(std::size_t)> wave;
};

class SoftLimiterLoudTest : public ::testing::TestWithParam<LoudCase> {};

TEST_P(SoftLimiterLoudTest, KeepsThePeakUnderTheCeilingWithoutClipping) {
    SoftLimiter limiter(kRate);
    // One second of sound; the 512-frame blocks below end with a shorter one, as 44100 = 86 * 512
    // + 68.
    const std::vector<float> in = Stereo(kRate, GetParam().wave);
    std::vector<float> out = in;
    // In the mixer's own blocks, so the state carries across calls.
    for (std::size_t first = 0; first < static_cast<std::size_t>(kRate); first += 512)
        limiter.Process(out.data() + 2 * first, std::min<std::size_t>(512, kRate - first));

    EXPECT_LE(Peak(out), SoftLimiter::kCeiling);
    EXPECT_GT(Peak(out), 0.8f * SoftLimiter::kCeiling);  // turned down, not silenced
    EXPECT_LT(LargestGainStep(in, out), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, SoftLimiterLoudTest,
    ::testing::Values(
        LoudCase{"TwoAlignedCopiesOfALoudClip", [](std::size_t i) { return 2 * Sine(i, 660, 0.75); }},
        LoudCase{"ClickAfterSilence", [](std::size_t i) { return i == 20000 ? 1.0f : 0.0f; }},
        LoudCase{"FanfareOverMusic",
                 [](std::size_t i) {
                     const bool fanfare = i > 10000 && i < 30000;
                     return Sine(i, 220, 0.5) + (fanfare ? Sine(i, 880, 0.9) : 0.0f);
                 }},
        LoudCase{"FarOverFullScale", [](std::size_t i) { return Sine(i, 100, 4.0); }}),
    CaseNames<LoudCase>(&LoudCase::name));

TEST(SoftLimiter, HoldsASteadyLoudSoundAtASteadyGainAndRecoversSmoothlyAfterIt) {
    SoftLimiter limiter(kRate);
    std::vector<float> loud = Stereo(kRate, [](std::size_t i) { return Sine(i, 330, 1.6); });
    std::vector<float> gains;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kRate); ++i) {
        // One frame per call, so the gain can be read after each frame.
        limiter.Process(loud.data() + 2 * i, 1);
        // Leaves out the first tenth of a second, 4410 frames, so the gain's initial fall does not
        // count in the spread measured below.
        if (i > static_cast<std::size_t>(kRate / 10)) gains.push_back(limiter.gain());
    }
    const auto [low, high] = std::minmax_element(gains.begin(), gains.end());
    EXPECT_NEAR(*low, SoftLimiter::kCeiling / 1.6f, 0.01f);
    EXPECT_LT(*high - *low, 0.01f) << "the gain moves with the waveform: pumping";

    std::vector<float> quiet = Stereo(kRate, [](std::size_t i) { return Sine(i, 330, 0.3); });
    float previous = limiter.gain();
    for (std::size_t i = 0; i < static_cast<std::size_t>(kRate); ++i) {
        limiter.Process(quiet.data() + 2 * i, 1);
        // The slack covers float rounding; apart from it the gain may rise or stay, but not fall.
        ASSERT_GE(limiter.gain(), previous - 1e-6f) << "the gain dips on its way back, frame " << i;
        previous = limiter.gain();
    }
    EXPECT_GT(limiter.gain(), 0.95f);  // a second is four release times
}

}  // namespace
