/*
 * Turns text patterns and a list of chords into notes and mixes them into one piece of sound. Each
 * part reads its pattern step by step, chooses pitches from the chord of the bar, gives the note
 * its time, length and loudness, and passes it to Play, which renders a given note once and mixes
 * copies of it. Timing, accents and melody draw from one random source, so the same seed gives the
 * same music only if the parts are called in the same order.
 */
#include "Arranger.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace soundgen {
namespace {
constexpr int kStepsPerBar = 16;
constexpr int kStepsPerBeat = 4;
constexpr double kHumanSeconds = 0.004;  // how far a player drifts off the grid
constexpr double kLongestRing = 3;       // no instrument rings on longer after its note

// '.' is a rest and '-' holds the note before it; any other character starts a note.
bool IsHit(char symbol) { return symbol != '.' && symbol != '-'; }

// The remainder of a negative number is negative in C++, so 12 is added and the remainder taken
// again: -1 gives 11.
int PitchClass(int pitch) { return ((pitch % 12) + 12) % 12; }

// Moves by whole octaves into low up to but not including high: 58 in the range 60 to 72 becomes
// 70. The range has to span at least 12, or the second loop may end below low.
int IntoRange(int pitch, int low, int high) {
    while (pitch < low) pitch += 12;
    while (pitch >= high) pitch -= 12;
    return pitch;
}

// The root always counts as a chord tone, even where the intervals do not list it.
std::set<int> PitchClassesOf(const Chord& chord) {
    std::set<int> classes{PitchClass(chord.root)};
    for (int interval : chord.intervals) classes.insert(PitchClass(chord.root + interval));
    return classes;
}

int Seventh(const Chord& chord) {
    for (int interval : chord.intervals)
        if (interval == 10 || interval == 11) return interval;
    // A chord without a seventh gets the minor one, ten semitones up.
    return 10;
}
}  // namespace

// A step lasts 15 / bpm seconds, a quarter of a beat, so 4 bars at 120 bpm give 64 * 15 / 120 = 8
// seconds. At least one chord is needed, as ChordAt divides by their number.
Arranger::Arranger(double bpm, int bars, double swing, std::uint32_t seed, std::vector<Chord> chords)
    : bpm_(bpm),
      swing_(swing),
      bars_(bars),
      chords_(std::move(chords)),
      random_(seed),
      sound_(bars * kStepsPerBar * 15 / bpm, true) {}

// Repeats the pattern until the bars are filled, so a 16-step pattern sounds once in each bar. It
// must not be empty, because its size is the divisor.
std::vector<Arranger::Hit> Arranger::HitsOf(const std::string& pattern) const {
    std::vector<Hit> hits;
    const int size = static_cast<int>(pattern.size());
    for (int step = 0; step < bars_ * kStepsPerBar; ++step) {
        const char symbol = pattern[static_cast<std::size_t>(step % size)];
        if (!IsHit(symbol)) continue;
        // Counts the hit and the dashes after it, reading on from the end of the pattern to its
        // start: in "-..x" the hit at step 3 is 2 steps long. The limit of one pattern length
        // stops the loop when all the rest is dashes.
        int length = 1;
        while (length < size && pattern[static_cast<std::size_t>((step + length) % size)] == '-') ++length;
        hits.push_back({step, length, symbol});
    }
    return hits;
}

double Arranger::TimeOf(int step) const {
    // Swing delays the off-beat eighth; the sixteenths around it follow.
    const int sub = step % kStepsPerBeat;
    // swing_ is the place of the off-beat eighth within the beat. At 0.5 the steps fall evenly on
    // 0, 0.25, 0.5 and 0.75; at 0.6 they fall on 0, 0.3, 0.6 and 0.8.
    const double within = sub == 0 ? 0 : sub == 1 ? swing_ / 2 : sub == 2 ? swing_ : swing_ + (1 - swing_) / 2;
    // The integer division gives whole beats. At 120 bpm and swing 0.6, step 6 is beat 1 plus 0.6,
    // which is 1.6 * 0.5 = 0.8 seconds.
    return (step / kStepsPerBeat + within) * 60 / bpm_;
}

// One chord per bar, starting over after the last. Steps past the end are therefore fine, which
// the bass relies on when it looks one bar ahead.
const Chord& Arranger::ChordAt(int step) const {
    return chords_[static_cast<std::size_t>(step / kStepsPerBar) % chords_.size()];
}

// Loud for 'X', soft for 'o' and 0.75 for anything else, then up to 8 percent either way. Each
// call uses up a random number.
float Arranger::Accent(char symbol) {
    const float base = symbol == 'X' ? 1.0f : symbol == 'o' ? 0.45f : 0.75f;
    return base * static_cast<float>(random_.Between(0.92, 1.08));
}

Note Arranger::NoteAt(const Hit& hit, double pitch, float gain, float pan) {
    const double start = TimeOf(hit.step);
    // Taken between two swung times, so notes of equal step count can differ in length. The 0.92
    // below leaves a small gap before the next note, and the drift moves the start alone, by as
    // much as 4 ms before zero at step 0.
    const double length = TimeOf(hit.step + hit.length) - start;
    return {.start = start + random_.Between(-kHumanSeconds, kHumanSeconds),
            .length = length * 0.92,
            .pitch = pitch,
            .velocity = gain * Accent(hit.symbol),
            .pan = pan};
}

void Arranger::Play(Instrument instrument, const Note& note) {
    // Start and velocity are left out of the key because they are applied at mixing; including
    // them would make nearly each note a new rendering. Pitch and pan are rounded to hundredths
    // and the length to frames, so notes that agree this closely share one sound.
    const auto key = std::make_tuple(instrument, std::lround(note.pitch * 100), static_cast<long>(FrameAt(note.length)),
                                     std::lround(note.pan * 100));
    auto found = rendered_.find(key);
    if (found == rendered_.end()) {
        // Leaves room for the note to ring on after its end; the part that stays silent is trimmed
        // before the sound is kept.
        Sound alone(note.length + kLongestRing, false);
        instrument(alone, {.start = 0, .length = note.length, .pitch = note.pitch, .velocity = 1, .pan = note.pan});
        alone.TrimTail(1e-5f, 0);
        found = rendered_.emplace(key, std::move(alone)).first;
    }
    sound_.Mix(found->second, FrameAt(note.start), note.velocity);
}

void Arranger::Drum(Instrument instrument, const std::string& pattern, float gain, float pan) {
    // Drums have no melody, so each hit gets the same pitch, 60.
    for (const Hit& hit : HitsOf(pattern)) Play(instrument, NoteAt(hit, 60, gain, pan));
}

void Arranger::Comp(Instrument instrument, const std::string& pattern, float gain, int low, int high, float pan) {
    for (const Hit& hit : HitsOf(pattern)) {
        const Chord& chord = ChordAt(hit.step);
        // The set drops tones that fall on the same pitch after the shift and sorts the rest,
        // which gives the strum its direction.
        std::set<int> voicing;
        for (int interval : chord.intervals) voicing.insert(IntoRange(chord.root + interval, low, high));
        // Dividing by the square root keeps full and thin chords about equally loud: four notes
        // get half the gain each. One NoteAt call serves the whole chord, so its notes share drift
        // and accent.
        Note note = NoteAt(hit, 0, gain / std::sqrt(static_cast<float>(voicing.size())), pan);
        for (int pitch : voicing) {
            note.pitch = pitch;
            Play(instrument, note);
            note.start += 0.006;  // a light strum, low to high
        }
    }
}

void Arranger::BassLine(Instrument instrument, const std::string& pattern, float gain, int octave) {
    for (const Hit& hit : HitsOf(pattern)) {
        const Chord& chord = ChordAt(hit.step);
        const int root = chord.root + 12 * octave;
        int pitch = root;
        // The symbol picks the chord tone. '3' takes the first interval of the chord, which
        // therefore must have one; '5' is seven semitones up whatever the chord.
        switch (hit.symbol) {
            case '3': pitch = root + chord.intervals.front(); break;
            case '5': pitch = root + 7; break;
            case '7': pitch = root + Seventh(chord); break;
            case '8': pitch = root + 12; break;
            // Leads into the next bar from a semitone below its root: with a next root of 65 and
            // octave -1 the pitch is 65 - 12 - 1 = 52.
            case 'a': pitch = ChordAt(hit.step + kStepsPerBar).root + 12 * octave - 1; break;
            default: break;
        }
        // The symbol has already chosen the pitch, so a plain 'x' goes on in its place and bass
        // notes share the medium accent.
        Play(instrument, NoteAt({hit.step, hit.length, 'x'}, pitch, gain, 0));
    }
}

void Arranger::Arpeggio(Instrument instrument, const std::string& pattern, float gain, int low, int span, float pan) {
    int turn = 0, lastBar = -1;
    for (const Hit& hit : HitsOf(pattern)) {
        const Chord& chord = ChordAt(hit.step);
        std::vector<int> tones;
        for (int pitch = low; pitch < low + span; ++pitch)
            if (PitchClassesOf(chord).count(PitchClass(pitch))) tones.push_back(pitch);
        if (tones.empty()) continue;
        // Each bar starts again from the lowest tone, however many hits the bar before had.
        if (hit.step / kStepsPerBar != lastBar) turn = 0, lastBar = hit.step / kStepsPerBar;
        // Up and back down without repeating the top or bottom note.
        const int cycle = std::max(1, 2 * static_cast<int>(tones.size()) - 2);
        const int at = turn++ % cycle;
        // Four tones make a cycle of 6, with the indices 0, 1, 2, 3, 2, 1: turn 4 gives 6 - 4 = 2.
        // A single tone would make the cycle 0, which the lower limit of 1 prevents.
        const int index = at < static_cast<int>(tones.size()) ? at : cycle - at;
        Play(instrument, NoteAt(hit, tones[static_cast<std::size_t>(index)], gain, pan));
    }
}

// Each letter of the form stands for a phrase of two bars, and '.' for a silent one. A letter's
// first use draws a rhythm and a row of moves; later uses repeat them from wherever the tune then
// stands, so the shape returns but not always the pitches.
void Arranger::Melody(Instrument instrument, const std::vector<std::string>& rhythms, const std::string& form,
                      const std::vector<int>& scale, float gain, int low, int high, float pan) {
    // The pitches the tune may use, in rising order; `scale` holds pitch classes from 0 to 11. At
    // least four are needed, or a move of 3 at the top could be reflected past the bottom.
    std::vector<int> pool;
    for (int pitch = low; pitch < high; ++pitch)
        if (std::find(scale.begin(), scale.end(), PitchClass(pitch)) != scale.end()) pool.push_back(pitch);
    struct Motif {
        std::size_t rhythm;
        std::vector<int> steps;
    };
    std::map<char, Motif> motifs;
    constexpr int kPhraseSteps = 2 * kStepsPerBar;
    // Moves count places in the pool, not semitones. Single steps fill four of the eight slots, so
    // they are the most frequent.
    constexpr int kMoves[] = {-2, -1, -1, 0, 1, 1, 2, 3};
    int at = static_cast<int>(pool.size()) / 2;
    for (std::size_t phrase = 0; phrase < form.size(); ++phrase) {
        if (form[phrase] == '.') continue;
        auto found = motifs.find(form[phrase]);
        if (found == motifs.end()) {
            Motif motif{static_cast<std::size_t>(random_.Between(0, static_cast<double>(rhythms.size()))), {}};
            // One move for each step, enough even for a rhythm with a hit on all 32. Turning the
            // draw into an index relies on Between staying below its upper limit.
            for (int i = 0; i < kPhraseSteps; ++i) motif.steps.push_back(kMoves[static_cast<int>(random_.Between(0, 8))]);
            found = motifs.emplace(form[phrase], motif).first;
        }
        const Motif& motif = found->second;
        const std::string& rhythm = rhythms[motif.rhythm];
        int hitIndex = 0;
        for (int i = 0; i < kPhraseSteps; ++i) {
            // Rhythms are read without wrapping, so each needs at least 32 characters.
            if (!IsHit(rhythm[static_cast<std::size_t>(i)])) continue;
            const int step = static_cast<int>(phrase) * kPhraseSteps + i;
            at += motif.steps[static_cast<std::size_t>(hitIndex++)];
            // Turns back at the ends instead of stopping there. In a pool of 10, position 8 and a
            // move of 3 give 11, which becomes 18 - 11 = 7.
            if (at < 0) at = -at;
            if (at >= static_cast<int>(pool.size())) at = 2 * static_cast<int>(pool.size()) - 2 - at;
            // On the beat the tune lands on a tone of the chord.
            if (step % kStepsPerBeat == 0) {
                const std::set<int> classes = PitchClassesOf(ChordAt(step));
                // Searches outwards from the present place, which is tried first; at equal
                // distance the higher tone wins. If the pool has no tone of the chord, the place
                // stays as it was.
                for (int reach = 0; reach < static_cast<int>(pool.size()); ++reach) {
                    const int up = std::min(at + reach, static_cast<int>(pool.size()) - 1), down = std::max(at - reach, 0);
                    if (classes.count(PitchClass(pool[static_cast<std::size_t>(up)]))) { at = up; break; }
                    if (classes.count(PitchClass(pool[static_cast<std::size_t>(down)]))) { at = down; break; }
                }
            }
            // Unlike in HitsOf, a held note ends with its phrase, since another rhythm may follow.
            int length = 1;
            while (i + length < kPhraseSteps && rhythm[static_cast<std::size_t>(i + length)] == '-') ++length;
            Play(instrument, NoteAt({step, length, rhythm[static_cast<std::size_t>(i)]}, pool[static_cast<std::size_t>(at)], gain, pan));
        }
    }
}

}  // namespace soundgen
