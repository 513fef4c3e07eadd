/*
 * Computes the oscillators, noise and filters that sounds are made from, one sample per call. Wave
 * tables are read by phase in cycles and keep no position, while the noise and the filters carry
 * state from call to call, so each voice needs its own and must feed it samples in time order.
 */
#include "Dsp.h"

#include <algorithm>
#include <array>

#include "Sound.h"

namespace soundgen::dsp {
namespace {
constexpr int kTableSize = 4096;

}  // namespace

double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12); }

float Sine(double cycles) {
    static const Wavetable kSine({1});
    return kSine.At(cycles);
}

// The extra sample at the end repeats the start of the cycle, so At can interpolate from the last
// step without wrapping its index.
Wavetable::Wavetable(const std::vector<float>& harmonics) : samples_(kTableSize + 1) {
    for (int i = 0; i <= kTableSize; ++i) {
        float sum = 0;
        for (std::size_t n = 0; n < harmonics.size(); ++n)
            sum += harmonics[n] * static_cast<float>(std::sin(kTwoPi * static_cast<double>(n + 1) * i / kTableSize));
        samples_[static_cast<std::size_t>(i)] = sum;
    }
}

float Wavetable::At(double cycles) const {
    const double position = (cycles - std::floor(cycles)) * kTableSize;
    const auto index = static_cast<std::size_t>(position);
    const float fraction = static_cast<float>(position - static_cast<double>(index));
    return samples_[index] + (samples_[index + 1] - samples_[index]) * fraction;
}

float Noise::Next() {
    // Xorshift: zero would map to itself for ever, which is why the constructor replaces a zero
    // seed with 1.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

double Noise::Between(double low, double high) { return low + (high - low) * (Next() * 0.5 + 0.5); }

OnePoleLowPass::OnePoleLowPass(double cutoffHz)
    : coefficient_(static_cast<float>(1 - std::exp(-kTwoPi * cutoffHz / static_cast<double>(kRate)))) {}

Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(static_cast<float>(b0 / a0)),
      b1_(static_cast<float>(b1 / a0)),
      b2_(static_cast<float>(b2 / a0)),
      a1_(static_cast<float>(a1 / a0)),
      a2_(static_cast<float>(a2 / a0)) {}

Biquad Biquad::BandPass(double centreHz, double q) {
    const double w = kTwoPi * centreHz / static_cast<double>(kRate), alpha = std::sin(w) / (2 * q);
    return Biquad(alpha, 0, -alpha, 1 + alpha, -2 * std::cos(w), 1 - alpha);
}

Biquad Biquad::HighPass(double cutoffHz, double q) {
    const double w = kTwoPi * cutoffHz / static_cast<double>(kRate), alpha = std::sin(w) / (2 * q), c = std::cos(w);
    // The three input weights sum to zero, so a constant input dies away completely.
    return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

float Biquad::Process(float x) {
    const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

float SweptBandPass::Process(float x, double centreHz) {
    // The cap at a sixth of the sample rate keeps f at or below 2 sin(pi / 6) = 1, as this filter
    // turns unstable when f grows too large.
    const auto f = static_cast<float>(2 * std::sin(kTwoPi / 2 * std::min(centreHz, kRate / 6.0) / kRate));
    low_ += f * band_;
    const float high = x - low_ - damping_ * band_;
    band_ += f * high;
    return band_;
}

}  // namespace soundgen::dsp
