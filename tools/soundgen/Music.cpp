/*
 * Composes four looping tracks, each by giving an Arranger its tempo, swing, seed and one chord
 * per bar, then layering parts onto its sound. The accompaniment repeats one-bar patterns over the
 * changing chords, while the melody follows a form of two-bar phrases. The room goes on after the
 * last part so that it covers the full mix. Each progression ends on a chord whose root is a fifth
 * above that of the opening chord, which pulls the ear back to the start when the track loops.
 */
#include "Music.h"

#include "Arranger.h"
#include "Room.h"

namespace soundgen::music {
namespace {
// Chord shapes as intervals above the root.
const std::vector<int> kMaj7{4, 7, 11}, kMaj9{4, 7, 11, 14}, kMin7{3, 7, 10}, kMin9{3, 7, 10, 14},
    kDom9{4, 10, 14}, kDom13{4, 10, 14, 21}, kSus{5, 7, 10, 14}, kHalfDim{3, 6, 10}, kDomFlat9{4, 10, 13},
    kAdd9{4, 7, 14}, kSus2{7, 14, 17};

// Pitch classes of the scales the tunes are drawn from.
const std::vector<int> kFMajor{5, 7, 9, 10, 0, 2, 4}, kAMinor{9, 11, 0, 2, 4, 5, 7}, kDDorian{2, 4, 5, 7, 9, 11, 0},
    kEMinor{4, 6, 7, 9, 11, 0, 2};

// Shared by the three machine tracks; the lobby uses a wetter 0.35.
constexpr double kTrackWet = 0.22;
// Tied to the data below: each track lists 16 chords, one per bar, and each form has 8 letters of
// two bars. A change here means changing those as well.
constexpr int kBars = 16;
}  // namespace

Sound Lobby() {
    Arranger a(84, kBars, 0.63, 11,
               {{41, kMaj9}, {38, kMin9}, {43, kMin9}, {36, kDom13}, {45, kMin7}, {38, kMin9}, {43, kMin7}, {36, kSus},
                {46, kMaj9}, {45, kMin7}, {43, kMin9}, {36, kDom9}, {41, kMaj9}, {38, kDom9}, {43, kMin9}, {36, kSus}});
    // One hit held for all sixteen steps, so the pad changes only with the chord at each bar line.
    a.Comp(Pad, "x---------------", 0.22f, 50, 67);
    a.Comp(ElectricPiano, "x-----.x----....", 0.5f, 53, 72, -0.25f);
    // One bass note per beat: root, third, fifth, then the step that leads into the next bar's
    // chord.
    a.BassLine(Bass, "1---3---5---a---", 0.55f);
    a.Drum(Snare, "....o.......o...", 0.35f, 0.2f);
    a.Drum(HiHat, "x...x.o.x...x.o.", 0.22f, 0.35f);
    a.Drum(Kick, "o.........o.....", 0.45f);
    a.Melody(Vibraphone, {"x---x-x-----....x---x-------....", "....x-x-x---x-------x-x-x-------",
                          "x-----x-x-----..x-x-x---x-------"},
             "AABACCDA", kFMajor, 0.42f, 65, 82, 0.15f);
    // sound() returns a reference, so the room is written into the arranger's own sound, and the
    // return below hands out a copy of it.
    AddRoom(a.sound(), 0.35f);
    return a.sound();
}

Sound MachineNormal() {
    // Each entry is a root and a shape above it: {45, kMin9} stands for 45, 48, 52, 55 and 59,
    // which Comp then voices inside its own range.
    const std::vector<Chord> chords{{45, kMin9}, {38, kMin9}, {43, kDom13}, {36, kMaj9}, {41, kMaj7}, {47, kHalfDim},
                                    {40, kDomFlat9}, {45, kMin9}, {38, kMin9}, {43, kDom13}, {36, kMaj9}, {41, kMaj7},
                                    {38, kMin9}, {47, kHalfDim}, {40, kDomFlat9}, {40, kDomFlat9}};
    Arranger a(100, kBars, 0.5, 23, chords);
    a.Comp(Pad, "x---------------", 0.15f, 50, 67);
    a.Comp(Pluck, "x-.x-.x-..x-.x-.", 0.55f, 52, 67, -0.3f);
    a.BassLine(Bass, "1-----5-1-----5-", 0.6f);
    a.Drum(Rim, "x..x..x...x..x..", 0.22f, -0.2f);
    // The four adjacent literals join into one sixteen-step pattern, written beat by beat with the
    // first and last step of each beat louder.
    a.Drum(Shaker, "xoox" "xoox" "xoox" "xoox", 0.3f, 0.4f);
    a.Drum(Kick, "x.....x.x.....x.", 0.5f);
    a.Melody(ElectricPiano, {"x-----x-x---x-------x-x-x---....", "....x-x-x-x-x-------x-----x-----",
                             "x-x-x-------x-x-x---x-----------"},
             "ABACABDC", kAMinor, 0.55f, 67, 84, 0.2f);
    AddRoom(a.sound(), kTrackWet);
    return a.sound();
}

Sound MachineMultiPlay() {
    const std::vector<Chord> chords{{38, kMin9}, {43, kDom13}, {38, kMin9}, {43, kDom13}, {46, kMaj7}, {36, kDom9},
                                    {45, kMin7}, {38, kMin9}, {43, kMin9}, {36, kDom9}, {41, kMaj9}, {46, kMaj7},
                                    {40, kHalfDim}, {45, kDomFlat9}, {38, kMin9}, {45, kDomFlat9}};
    Arranger a(108, kBars, 0.54, 37, chords);
    a.Comp(Pad, "x---------------", 0.12f, 50, 67);
    a.Comp(ElectricPiano, "..x...x-..x...x.", 0.5f, 53, 72, -0.3f);
    // The roots and octaves fall between the beats as well as on them, and the rests cut the notes
    // short, unlike the held steps of the lobby's bass.
    a.BassLine(Bass, "1-.8..1.5-.1..a.", 0.6f);
    a.Drum(Kick, "x..x..x...x.....", 0.6f);
    a.Drum(Clap, "....x.......x...", 0.32f, 0.1f);
    a.Drum(HiHat, "x.x.x.xox.x.x.xo", 0.25f, 0.35f);
    a.Melody(Bell, {"x-x-..x-....x-x-x---....x-.x----", "..x-x-x-..x-----..x-x-..x-x-x---",
                    "x---x-x---..x-x-x-x-x-----......"},
             "AABCAABD", kDDorian, 0.4f, 69, 86, 0.2f);
    AddRoom(a.sound(), kTrackWet);
    return a.sound();
}

Sound MachineMultiStrike() {
    const std::vector<Chord> chords{{40, kMin9}, {36, kMaj9}, {43, kAdd9}, {38, kSus2}, {40, kMin9}, {36, kMaj9},
                                    {43, kAdd9}, {38, kSus2}, {45, kMin9}, {36, kMaj9}, {40, kMin9}, {38, kSus2},
                                    {45, kMin9}, {36, kMaj9}, {47, kDomFlat9}, {47, kDomFlat9}};
    Arranger a(120, kBars, 0.5, 53, chords);
    a.Comp(Pad, "x---------------", 0.25f, 52, 71);
    // A hit on each of the sixteen steps keeps the chord tones moving without a break, with every
    // second one a ghost.
    a.Arpeggio(Pluck, "xoxoxoxoxoxoxoxo", 0.35f, 64, 19, -0.35f);
    a.BassLine(Bass, "1-1-8-1-1-1-8-5-", 0.55f);
    a.Drum(Kick, "x...x...x...x...", 0.65f);
    a.Drum(Clap, "....x.......x...", 0.3f, 0.1f);
    a.Drum(HiHat, "o...o...o...o...", 0.25f, 0.35f);
    // The held off-beat hats sit on the left, against the ghost hits on the beat at the right. Two
    // steps last 0.25 s at this tempo, above the 0.2 s at which HiHat opens.
    a.Drum(HiHat, "..x-..x-..x-..x-", 0.18f, -0.35f);
    // The form starts with four silent phrases, so the tune enters at bar 9, 16 s into a loop of
    // 32 s, after the accompaniment has played alone.
    a.Melody(Bell, {"x-----x-x-----x-x---x-------....", "x-x-x---x-x-x---x-------x-------"},
             "....ABAC", kEMinor, 0.38f, 71, 88, 0.25f);
    AddRoom(a.sound(), kTrackWet);
    return a.sound();
}

}  // namespace soundgen::music
