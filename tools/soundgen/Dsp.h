#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

// The building blocks of every instrument: a table sine, a repeatable noise
// source, envelopes and small filters.
namespace soundgen::dsp {

inline constexpr double kTwoPi = 6.28318530717958647692;

double MidiToHz(double note);
// sin(2 pi cycles), read from a table: a fraction of the cost of std::sin.
float Sine(double cycles);

// One cycle of a wave made of harmonics (amplitude of the 1st, 2nd, ...),
// read like the sine table.
class Wavetable {
public:
    explicit Wavetable(const std::vector<float>& harmonics);
    float At(double cycles) const;

private:
    std::vector<float> samples_;
};

// Rises over `attack` seconds, then falls by e every `decay` seconds.
inline float Pluck(double t, double attack, double decay) {
    if (t < 0) return 0;
    return static_cast<float>(t < attack ? t / attack : std::exp(-(t - attack) / decay));
}

// Falls to zero over `release` seconds after a note ends at `length`.
inline float Release(double t, double length, double release) {
    return static_cast<float>(t <= length ? 1 : std::exp(-(t - length) / release));
}

// White noise from a fixed seed, so every build writes the same files.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    float Next();  // -1 .. 1
    // A uniform real in [low, high).
    double Between(double low, double high);

private:
    std::uint32_t state_;
};

class OnePoleLowPass {
public:
    explicit OnePoleLowPass(double cutoffHz);
    float Process(float x) { return state_ += coefficient_ * (x - state_); }

private:
    float coefficient_;
    float state_ = 0;
};

// The classic two-pole filter in its band-pass and high-pass forms.
class Biquad {
public:
    static Biquad BandPass(double centreHz, double q);
    static Biquad HighPass(double cutoffHz, double q);
    float Process(float x);

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);
    float b0_, b1_, b2_, a1_, a2_;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A band-pass whose centre may move every sample (sweeps, whooshes).
class SweptBandPass {
public:
    explicit SweptBandPass(double damping) : damping_(static_cast<float>(damping)) {}
    float Process(float x, double centreHz);

private:
    float damping_;
    float low_ = 0, band_ = 0;
};

}  // namespace soundgen::dsp
