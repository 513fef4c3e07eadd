#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "Dsp.h"
#include "Instruments.h"
#include "Sound.h"

namespace soundgen {

using Instrument = void (*)(Sound&, const Note&);

// A chord of one bar: its root (in the bass register) and the intervals above it.
struct Chord {
    int root;
    std::vector<int> intervals;
};

// Writes the parts of a looping piece of music onto one bar grid.
//
// Patterns are written sixteen steps to the bar, and repeat when shorter
// than the piece. A step is '.' (rest), '-' (the previous note goes on) or a
// hit: 'X' accented, 'x' normal, 'o' a ghost. Bass patterns use chord
// degrees instead of hits: '1' root, '3' third, '5' fifth, '7' seventh,
// '8' octave, 'a' the step that leads to the next bar's root.
class Arranger {
public:
    Arranger(double bpm, int bars, double swing, std::uint32_t seed, std::vector<Chord> chords);

    Sound& sound() { return sound_; }
    double Sixteenth() const { return 15 / bpm_; }

    void Drum(Instrument instrument, const std::string& pattern, float gain, float pan = 0);
    // The bar's chord, voiced inside [low, high), struck at every hit.
    void Comp(Instrument instrument, const std::string& pattern, float gain, int low, int high, float pan = 0);
    void BassLine(Instrument instrument, const std::string& pattern, float gain, int octave = 0);
    // Chord tones in turn, up then down, one per hit, from `low` upwards.
    void Arpeggio(Instrument instrument, const std::string& pattern, float gain, int low, int span, float pan = 0);
    // A tune over the chords, phrase by phrase: each letter of `form` is a
    // two-bar phrase, and phrases with the same letter share rhythm and shape;
    // '.' leaves a phrase silent.
    void Melody(Instrument instrument, const std::vector<std::string>& rhythms, const std::string& form,
                const std::vector<int>& scale, float gain, int low, int high, float pan = 0);

private:
    struct Hit {
        int step;    // from the start of the piece
        int length;  // in steps
        char symbol;
    };
    // Every hit of a pattern repeated over the piece.
    std::vector<Hit> HitsOf(const std::string& pattern) const;
    double TimeOf(int step) const;
    const Chord& ChordAt(int step) const;
    Note NoteAt(const Hit& hit, double pitch, float gain, float pan);
    // Every instrument sounds in proportion to its velocity, so each distinct
    // note is rendered once and mixed in wherever it recurs.
    void Play(Instrument instrument, const Note& note);
    float Accent(char symbol);

    double bpm_, swing_;
    int bars_;
    std::vector<Chord> chords_;
    dsp::Noise random_;
    Sound sound_;
    std::map<std::tuple<Instrument, long, long, long>, Sound> rendered_;
};

}  // namespace soundgen
