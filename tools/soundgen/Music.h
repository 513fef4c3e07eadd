#pragma once
#include "Sound.h"

// The four music tracks, each a seamless loop of more than thirty seconds.
namespace soundgen::music {

Sound Lobby();               // a relaxed lounge: swung brushes, walking bass, vibraphone
Sound MachineNormal();       // a light bossa: rim clave, nylon comping, electric piano tune
Sound MachineMultiPlay();    // easy funk: claps, syncopated bass, bell tune
Sound MachineMultiStrike();  // driving: four on the floor, plucked arpeggios over a pad

}  // namespace soundgen::music
