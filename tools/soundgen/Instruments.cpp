/*
 * Synthesises single notes and adds them to a sound, computing each sample from the time t since
 * the note began. Most instruments hand Render a function of t, and Render handles placing,
 * velocity and pan; Pad has its own loop because its three voices are panned apart. Tonal parts
 * work out their phase directly from t, while noise parts pull from a generator and filter that
 * live for one note. Velocity only scales the result, so a note's shape doesn't depend on how hard
 * it is played.
 */
#include "Instruments.h"

#include <array>
#include <cmath>

#include "Dsp.h"

namespace soundgen {
namespace {
using dsp::Sine;

// Calls `sample(t)` for every frame from the note's start until its length
// plus `tail` seconds, adding the result where the note is panned.
template <class SampleAt>
void Render(Sound& out, const Note& note, double tail, SampleAt sample) {
    const std::int64_t first = FrameAt(note.start);
    const std::int64_t count = FrameAt(note.length + tail);
    const Pan pan = Pan::At(note.pan);
    // Frames are visited once each and in order, which the noise and filter state captured by the
    // callers' functions relies on.
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        out.Add(first + i, note.velocity * sample(t), pan);
    }
}

// A repeatable seed from where a note sits, so two hits never share their noise.
std::uint32_t SeedOf(const Note& note) { return static_cast<std::uint32_t>(FrameAt(note.start) * 2654435761u + 12345u); }

// One sine of a struck or plucked tone: its frequency as a multiple of the note's, its level at
// the start, and the seconds it takes to fall by a factor of e.
struct Partial {
    double ratio;
    float amplitude;
    double decay;
};

template <std::size_t N>
float Partials(const std::array<Partial, N>& partials, double hz, double t) {
    float sum = 0;
    for (const Partial& p : partials) sum += p.amplitude * Sine(hz * p.ratio * t) * static_cast<float>(std::exp(-t / p.decay));
    return sum;
}
}  // namespace

void ElectricPiano(Sound& out, const Note& note) {
    const double hz = dsp::MidiToHz(note.pitch);
    // The decay halves every two octaves up: 2.2 s at pitch 60, 1.1 s at 84, 4.4 s at 36.
    const double decay = 2.2 * std::pow(2.0, -(note.pitch - 60) / 24);
    constexpr double brightness = 0.9;
    Render(out, note, 0.6, [&](double t) {
        // The depth of phase modulation, in radians, falls from 1.02 towards 0.12, so the note
        // starts bright and mellows. It is divided by two pi below because Sine counts in cycles.
        const double index = brightness * std::exp(-t / 0.45) + 0.12;
        const float body = Sine(hz * t + index / dsp::kTwoPi * Sine(hz * t));
        const float tine = 0.1f * Sine(hz * 7 * t) * static_cast<float>(std::exp(-t / 0.03));
        return 0.5f * (body + tine) * dsp::Pluck(t, 0.002, decay) * dsp::Release(t, note.length, 0.12);
    });
}

void Vibraphone(Sound& out, const Note& note) {
    static constexpr std::array<Partial, 3> kBars{{{1, 1, 2.0}, {4, 0.28f, 0.35}, {10, 0.07f, 0.08}}};
    const double hz = dsp::MidiToHz(note.pitch);
    Render(out, note, 1.2, [&](double t) {
        // Swings the level between 0.78 and 1, 5.5 times a second. It runs on the note's own time,
        // so each note starts at the same point of the swing.
        const float tremolo = 1 - 0.22f * (0.5f + 0.5f * Sine(5.5 * t));
        // A decay of 10 s makes dsp::Pluck little more than a 1 ms attack here; the fading comes
        // from the partials' own decays.
        return 0.45f * Partials(kBars, hz, t) * tremolo * dsp::Pluck(t, 0.001, 10) * dsp::Release(t, note.length, 0.3);
    });
}

void Bass(Sound& out, const Note& note) {
    const double hz = dsp::MidiToHz(note.pitch);
    Render(out, note, 0.25, [&](double t) {
        // The upper harmonics fade within fractions of a second, so the pluck soon settles into an
        // almost plain sine.
        const float tone = Sine(hz * t) + 0.3f * Sine(2 * hz * t) * static_cast<float>(std::exp(-t / 0.3)) +
                           0.12f * Sine(3 * hz * t) * static_cast<float>(std::exp(-t / 0.08));
        return 0.7f * tone * dsp::Pluck(t, 0.006, 0.9) * dsp::Release(t, note.length, 0.05);
    });
}

void Pluck(Sound& out, const Note& note) {
    static constexpr std::array<Partial, 6> kString{
        {{1, 1, 0.5}, {2, 0.5f, 0.29}, {3, 0.33f, 0.21}, {4, 0.25f, 0.16}, {5, 0.2f, 0.14}, {6, 0.16f, 0.12}}};
    const double hz = dsp::MidiToHz(note.pitch);
    Render(out, note, 0.4, [&](double t) {
        // The dsp:: prefix is required: without it the name would find this instrument instead of
        // the envelope.
        return 0.35f * Partials(kString, hz, t) * dsp::Pluck(t, 0.002, 10) * dsp::Release(t, note.length, 0.08);
    });
}

void Pad(Sound& out, const Note& note) {
    // Harmonic n at 1 / n^1.4: warm, with little above the fifth.
    static const dsp::Wavetable kWave({1, 0.379f, 0.215f, 0.144f, 0.105f});
    // Seven cents is a factor of about 1.004, so at 440 Hz the outer voices lie some 1.8 Hz either
    // side and beat slowly against the middle one.
    static constexpr std::array<double, 3> kDetuneCents{-7, 0, 7};
    static constexpr std::array<float, 3> kPlaces{-0.6f, 0, 0.6f};
    std::array<double, 3> voiceHz{};
    std::array<Pan, 3> pans{};
    for (std::size_t v = 0; v < voiceHz.size(); ++v) {
        voiceHz[v] = dsp::MidiToHz(note.pitch) * std::pow(2.0, kDetuneCents[v] / 1200);
        pans[v] = Pan::At(note.pan + kPlaces[v]);
    }
    const std::int64_t first = FrameAt(note.start);
    const std::int64_t count = FrameAt(note.length + 1.5);
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The rise and the release are multiplied, so a note shorter than 0.35 s starts to fall
        // before it has reached full level.
        const float envelope = 0.12f * note.velocity * static_cast<float>(std::min(1.0, t / 0.35)) * dsp::Release(t, note.length, 0.5);
        for (std::size_t v = 0; v < voiceHz.size(); ++v) out.Add(first + i, envelope * kWave.At(voiceHz[v] * t), pans[v]);
    }
}

void Brass(Sound& out, const Note& note) {
    static constexpr int kHarmonics = 10;
    const double hz = dsp::MidiToHz(note.pitch);
    Render(out, note, 0.3, [&](double t) {
        // Grows from 1.2 towards 4.7, which lifts the falloff between harmonics from about 0.43 to
        // 0.81.
        const double open = 1.2 + 3.5 * (1 - std::exp(-t / 0.07));
        // Vibrato bends time, not frequency, so the pitch swings evenly however long the note.
        const double depth = 0.003 * std::min(1.0, std::max(0.0, t - 0.15) / 0.2);
        // The slope of this bent time is about 1 plus or minus depth, so at full depth the pitch
        // swings by 0.3 percent, roughly 5 cents. The swing starts at 0.15 s and is full at 0.35
        // s, leaving short notes steady.
        const double bent = t + depth / (dsp::kTwoPi * 5.2) * Sine(5.2 * t);
        // Harmonic n at e^-(n-1)/open / n: the horn brightens as `open` grows.
        const auto falloff = static_cast<float>(std::exp(-1 / open));
        float tone = 0, weight = 1;
        for (int n = 1; n <= kHarmonics; ++n, weight *= falloff) tone += Sine(hz * n * bent) * weight / static_cast<float>(n);
        return 0.3f * tone * dsp::Pluck(t, 0.025, 10) * dsp::Release(t, note.length, 0.15);
    });
}

void Bell(Sound& out, const Note& note) {
    // The top two ratios are not whole numbers, which gives the chime its metallic edge; they also
    // die first.
    static constexpr std::array<Partial, 5> kChime{
        {{1, 1, 1.0}, {2, 0.45f, 0.55}, {3, 0.25f, 0.35}, {4.2, 0.18f, 0.2}, {5.4, 0.1f, 0.12}}};
    const double hz = dsp::MidiToHz(note.pitch);
    Render(out, note, 1.0, [&](double t) {
        return 0.4f * Partials(kChime, hz, t) * dsp::Pluck(t, 0.001, 10) * dsp::Release(t, note.length, 0.25);
    });
}

void Coin(Sound& out, const Note& note) {
    static constexpr std::array<Partial, 4> kDisc{{{1, 1, 0.3}, {2.76, 0.6f, 0.18}, {5.4, 0.35f, 0.1}, {8.93, 0.2f, 0.06}}};
    const double hz = dsp::MidiToHz(note.pitch);
    dsp::Noise noise(SeedOf(note));
    Render(out, note, 0.4, [&](double t) {
        // Noise sounds only for the first 2 ms, as the click of the impact. With no Release in the
        // product, the note's length sets how long the coin is rendered, not when it is damped.
        const float strike = t < 0.002 ? 0.5f * noise.Next() : 0;
        return 0.35f * (Partials(kDisc, hz, t) + strike) * dsp::Pluck(t, 0.0005, 10);
    });
}

void Kick(Sound& out, const Note& note) {
    Render(out, note, 0.5, [&](double t) {
        // This is the integral of a frequency that starts at 48 + 90 = 138 Hz and drops towards 48
        // Hz. Multiplying the falling frequency by t instead would give a different, wrong pitch
        // curve.
        const double phase = 48 * t + 90 * 0.035 * (1 - std::exp(-t / 0.035));
        return 0.9f * Sine(phase) * dsp::Pluck(t, 0.001, 0.22);
    });
}

void Snare(Sound& out, const Note& note) {
    dsp::Noise noise(SeedOf(note));
    auto band = dsp::Biquad::BandPass(3000, 0.6);
    Render(out, note, 0.35, [&](double t) {
        const float body = 0.3f * Sine(190 * t) * static_cast<float>(std::exp(-t / 0.04));
        return 0.6f * (band.Process(noise.Next()) * dsp::Pluck(t, 0.004, 0.09) + body);
    });
}

void Clap(Sound& out, const Note& note) {
    dsp::Noise noise(SeedOf(note));
    auto band = dsp::Biquad::BandPass(1400, 0.9);
    Render(out, note, 0.3, [&](double t) {
        float envelope = 0.6f * dsp::Pluck(t - 0.02, 0.001, 0.07);
        // Three quick bursts 9 ms apart come before the longer tail at 20 ms. dsp::Pluck returns 0
        // for negative times, which keeps each one silent until its turn.
        for (double burst : {0.0, 0.009, 0.018}) envelope += dsp::Pluck(t - burst, 0.0005, 0.006);
        return 0.8f * band.Process(noise.Next()) * envelope;
    });
}

void HiHat(Sound& out, const Note& note) {
    dsp::Noise noise(SeedOf(note));
    auto high = dsp::Biquad::HighPass(7000, 0.7);
    // The default note length of 0.25 s already counts as open, so a closed hit needs a length of
    // 0.2 s or less.
    const double decay = note.length > 0.2 ? 0.22 : 0.035;
    Render(out, note, 0.4, [&](double t) { return 0.5f * high.Process(noise.Next()) * dsp::Pluck(t, 0.0008, decay); });
}

void Shaker(Sound& out, const Note& note) {
    dsp::Noise noise(SeedOf(note));
    auto high = dsp::Biquad::HighPass(4500, 0.7);
    Render(out, note, 0.15, [&](double t) { return 0.4f * high.Process(noise.Next()) * dsp::Pluck(t, 0.012, 0.04); });
}

void Rim(Sound& out, const Note& note) {
    dsp::Noise noise(SeedOf(note));
    auto band = dsp::Biquad::BandPass(2500, 1.5);
    Render(out, note, 0.1, [&](double t) {
        // Both parts start at full level with no attack ramp, which gives the hit its hard edge.
        return 0.6f * (Sine(1700 * t) * static_cast<float>(std::exp(-t / 0.012)) +
                       band.Process(noise.Next()) * static_cast<float>(std::exp(-t / 0.006)));
    });
}

void Glide(Sound& out, const Note& note, double fromHz, double toHz) {
    // The phase integrates the exponential glide, so the pitch moves smoothly.
    const double ratio = std::log(toHz / fromHz) / note.length;
    Render(out, note, 0, [&](double t) {
        // With equal frequencies the ratio is 0 and the general formula would divide zero by zero,
        // so a steady tone takes the straight line.
        const double phase = std::abs(ratio) < 1e-9 ? fromHz * t : fromHz * (std::exp(ratio * t) - 1) / ratio;
        return 0.8f * Sine(phase) * dsp::Pluck(t, 0.002, note.length / 2.5);
    });
}

void Whoosh(Sound& out, const Note& note, double fromHz, double toHz) {
    dsp::Noise noise(SeedOf(note));
    dsp::SweptBandPass band(0.7);
    Render(out, note, 0, [&](double t) {
        const double progress = t / note.length;
        // Zero at both ends and full in the middle, so the noise needs no fade. Past the note's
        // length the square would swell again, which is why Render gets a tail of 0.
        const float swell = static_cast<float>(std::pow(std::sin(dsp::kTwoPi / 2 * progress), 2));
        // The centre moves by equal ratios: a sweep from 400 to 5000 Hz passes about 1414 Hz
        // halfway, not 2700.
        return 0.7f * band.Process(noise.Next(), fromHz * std::pow(toHz / fromHz, progress)) * swell;
    });
}

}  // namespace soundgen
