#pragma once
#include "Sound.h"

// Each instrument adds one note to a sound, ringing out after its length as
// the instrument would.
namespace soundgen {

struct Note {
    double start = 0;   // seconds
    double length = 0.25;  // seconds until released
    double pitch = 60;  // MIDI note number, fractions allowed
    float velocity = 1;
    float pan = 0;  // -1 left .. 1 right
};

// Pitched.
void ElectricPiano(Sound& out, const Note& note);  // soft bell-like tines
void Vibraphone(Sound& out, const Note& note);     // metal bars with a slow tremolo
void Bass(Sound& out, const Note& note);           // round, plucked
void Pluck(Sound& out, const Note& note);          // short bright string
void Pad(Sound& out, const Note& note);            // slow, warm, three detuned voices
void Brass(Sound& out, const Note& note);          // fanfare horn, opening up as it sounds
void Bell(Sound& out, const Note& note);           // bright chime for stings
void Coin(Sound& out, const Note& note);           // a metal coin ringing; pitch sets its size

// Unpitched: the note's pitch is ignored.
void Kick(Sound& out, const Note& note);
void Snare(Sound& out, const Note& note);  // brushed
void Clap(Sound& out, const Note& note);
void HiHat(Sound& out, const Note& note);  // closed; a long note opens it
void Shaker(Sound& out, const Note& note);
void Rim(Sound& out, const Note& note);
// A sine gliding from one pitch to another over the note's length, falling
// away as it goes: blips, pops and rising tones.
void Glide(Sound& out, const Note& note, double fromHz, double toHz);
// Band-limited noise that swells and falls over the note's length: whooshes and swishes.
void Whoosh(Sound& out, const Note& note, double fromHz, double toHz);

}  // namespace soundgen
