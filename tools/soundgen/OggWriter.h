#pragma once
#include <string>

#include "Sound.h"

namespace soundgen {

// Writes the sound as Ogg Vorbis; false (with the reason on stderr) when it cannot.
bool WriteOgg(const Sound& sound, const std::string& path, float quality);

}  // namespace soundgen
