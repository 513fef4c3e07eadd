#pragma once
#include "Sound.h"

namespace soundgen {

// Adds the reverberation of a small warm room. A looping sound is treated as
// endless: its echo at the end is heard again at the start.
void AddRoom(Sound& sound, float wet);

}  // namespace soundgen
