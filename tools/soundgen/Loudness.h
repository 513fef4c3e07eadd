#pragma once
#include "Sound.h"

// Levels in dB of full scale, measured over both channels and the whole
// sound, the way a sound editor's statistics report them.
namespace soundgen {

double PeakDb(const Sound& sound);
double RmsDb(const Sound& sound);

// Brings the sound to the given RMS level. Peaks that would then pass the
// ceiling are rounded off smoothly instead of clipped.
void Normalize(Sound& sound, double rmsDb, double ceilingDb);

}  // namespace soundgen
