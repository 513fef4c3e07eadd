#include "Loudness.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {
double ToDb(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-9)); }
double FromDb(double db) { return std::pow(10.0, db / 20); }

template <class Each>
void ForEachSample(Sound& sound, Each each) {
    for (float& x : sound.left()) each(x);
    for (float& x : sound.right()) each(x);
}

// Below the knee samples pass unchanged; above it they bend towards the
// ceiling and never reach it.
void SoftLimit(Sound& sound, float ceiling) {
    const float knee = 0.7f * ceiling, room = ceiling - knee;
    ForEachSample(sound, [&](float& x) {
        const float magnitude = std::abs(x);
        if (magnitude <= knee) return;
        x = std::copysign(knee + room * std::tanh((magnitude - knee) / room), x);
    });
}
}  // namespace

double PeakDb(const Sound& sound) {
    float peak = 0;
    for (float x : sound.left()) peak = std::max(peak, std::abs(x));
    for (float x : sound.right()) peak = std::max(peak, std::abs(x));
    return ToDb(peak);
}

double RmsDb(const Sound& sound) {
    double sum = 0;
    for (float x : sound.left()) sum += static_cast<double>(x) * x;
    for (float x : sound.right()) sum += static_cast<double>(x) * x;
    return ToDb(std::sqrt(sum / (2.0 * static_cast<double>(sound.frames()))));
}

void Normalize(Sound& sound, double rmsDb, double ceilingDb) {
    const auto ceiling = static_cast<float>(FromDb(ceilingDb));
    // Limiting takes a little off the level, so a few rounds settle it.
    for (int round = 0; round < 4; ++round) {
        sound.Scale(static_cast<float>(FromDb(rmsDb - RmsDb(sound))));
        SoftLimit(sound, ceiling);
    }
}

}  // namespace soundgen
