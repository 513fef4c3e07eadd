/*
 * Builds short sounds by mixing synthesised notes into a buffer of fixed length. A clip sizes its
 * buffer first, then places notes at times in seconds, using Run for evenly spaced notes and Coins
 * for scattered ones. Most clips end in Finished, which adds the room to what has been mixed so
 * far. Random values come from fixed seeds or from a note's start time, so the notes are the same
 * on each call.
 */
#include "Clips.h"

#include <cmath>

#include "Dsp.h"
#include "Instruments.h"
#include "Room.h"

namespace soundgen::clips {
namespace {
constexpr double kRingOut = 1.2;  // room left after the last note for it to ring

Sound Blank(double seconds) { return Sound(seconds + kRingOut, false); }

// A run of notes of one instrument, `gap` seconds apart.
void Run(Sound& out, void (*instrument)(Sound&, const Note&), std::initializer_list<double> pitches, double start,
         double gap, double length, float velocity) {
    double at = start;
    // The notes alternate sides, starting a little to the left, so the pan flips sign after each
    // one.
    float pan = -0.3f;
    for (double pitch : pitches) {
        instrument(out, {.start = at, .length = length, .pitch = pitch, .velocity = velocity, .pan = pan});
        at += gap;
        pan = -pan;
    }
}

// Coins falling at random moments over `seconds`, each of its own size.
void Coins(Sound& out, int count, double start, double seconds, float velocity, std::uint32_t seed) {
    dsp::Noise random(seed);
    for (int i = 0; i < count; ++i) {
        // The power above 1 crowds the coins towards the start: a draw of 0.5 lands at 0.5^1.3,
        // about 0.41 of the span, so the shower thins out as it goes.
        const double at = start + seconds * std::pow(random.Between(0, 1), 1.3);
        // Braced initialisers run left to right, so each coin draws its time, pitch, velocity and
        // pan in that order; an extra or reordered draw changes the later coins too.
        Coin(out, {.start = at,
                   .length = 0.05,
                   .pitch = random.Between(93, 104),
                   .velocity = velocity * static_cast<float>(random.Between(0.5, 1)),
                   .pan = static_cast<float>(random.Between(-0.7, 0.7))});
    }
}

// Comes last in a clip, since the room is added to the notes already in the sound. It works on its
// own copy, and a room of 0 leaves the sound dry.
Sound Finished(Sound sound, float room) {
    if (room > 0) AddRoom(sound, room);
    return sound;
}
}  // namespace

Sound Deal() {
    Sound out = Blank(0.25);
    Whoosh(out, {.start = 0, .length = 0.14, .velocity = 0.8f, .pan = 0.1f}, 1800, 6000);
    Rim(out, {.start = 0.1, .velocity = 0.5f});
    return Finished(out, 0.08f);
}

Sound DealWin() {
    Sound out = Blank(0.4);
    Run(out, Bell, {84, 88, 91}, 0, 0.075, 0.25, 0.7f);
    // Keeps the run's spacing, 3 x 0.075 = 0.225 s, but is written apart because its length and
    // velocity differ.
    Bell(out, {.start = 0.225, .length = 0.4, .pitch = 96, .velocity = 0.45f});
    return Finished(out, 0.15f);
}

Sound MultiPlayWin() {
    Sound out = Blank(0.9);
    Run(out, Bell, {72, 76, 79, 84, 88, 91}, 0, 0.07, 0.3, 0.6f);
    Coins(out, 10, 0.3, 0.6, 0.5f, 7);
    // The pads enter with the sixth chime, at 5 x 0.07 = 0.35 s. A pad takes 0.35 s to reach full
    // level, so a length of 0.4 just lets it get there before its release.
    Pad(out, {.start = 0.35, .length = 0.4, .pitch = 60, .velocity = 0.9f});
    Pad(out, {.start = 0.35, .length = 0.4, .pitch = 67, .velocity = 0.7f});
    return Finished(out, 0.15f);
}

Sound NextFree() {
    Sound out = Blank(0.6);
    Whoosh(out, {.start = 0, .length = 0.4, .velocity = 0.8f}, 400, 5000);
    Run(out, Bell, {91, 98}, 0.33, 0.1, 0.3, 0.7f);
    return Finished(out, 0.15f);
}

Sound Bet(int step) {
    static constexpr double kPitches[] = {72, 76, 79, 84};
    // Steps count from 1: step 1 gives 72, step 4 gives 84, and step 5 wraps round to 72.
    const double pitch = kPitches[(step - 1) % 4];
    Sound out = Blank(0.2);
    Pluck(out, {.start = 0, .length = 0.06, .pitch = pitch, .velocity = 0.8f});
    Bell(out, {.start = 0.05, .length = 0.12, .pitch = pitch + 12, .velocity = 0.5f});
    return Finished(out, 0.1f);
}

Sound Ding() {
    // Needs no ring-out: a glide has no tail, so its 0.05 s fit inside the 0.06 s.
    Sound out(0.06, false);
    Glide(out, {.start = 0, .length = 0.05, .velocity = 0.6f}, 2400, 2200);
    return out;
}

Sound Gei() {
    Sound out(0.1, false);
    Whoosh(out, {.start = 0, .length = 0.06, .velocity = 0.9f}, 3000, 7000);
    Rim(out, {.start = 0.035, .velocity = 0.35f});
    return out;
}

Sound LevelUp() {
    Sound out = Blank(1.2);
    Run(out, Pluck, {67, 72, 76, 79, 84}, 0, 0.08, 0.12, 0.8f);
    for (double pitch : {60.0, 64.0, 67.0, 72.0})
        Brass(out, {.start = 0.42, .length = 0.7, .pitch = pitch, .velocity = 0.5f});
    Bell(out, {.start = 0.42, .length = 0.6, .pitch = 96, .velocity = 0.35f});
    return Finished(out, 0.2f);
}

Sound BtnLucky() {
    Sound out = Blank(0.15);
    Glide(out, {.start = 0, .length = 0.08, .velocity = 0.7f}, 600, 1400);
    Bell(out, {.start = 0.05, .length = 0.1, .pitch = 88, .velocity = 0.45f});
    return Finished(out, 0.1f);
}

Sound BtnMenu() {
    Sound out = Blank(0.35);
    Brass(out, {.start = 0, .length = 0.11, .pitch = 55, .velocity = 0.8f});
    Brass(out, {.start = 0.16, .length = 0.16, .pitch = 50, .velocity = 0.8f});
    return Finished(out, 0.08f);
}

Sound BigWin() {
    Sound out = Blank(1.9);
    // Three short notes at 0, 0.13 and 0.26 s lead to the chord at 0.4 s, close to where a fourth
    // would fall. The kick and snare share that moment and have to move with it.
    Run(out, Brass, {67, 67, 67}, 0, 0.13, 0.08, 0.8f);
    for (double pitch : {60.0, 64.0, 67.0, 72.0, 76.0})
        Brass(out, {.start = 0.4, .length = 1.2, .pitch = pitch, .velocity = 0.55f});
    Kick(out, {.start = 0.4, .velocity = 0.7f});
    Snare(out, {.start = 0.4, .velocity = 0.5f});
    Run(out, Bell, {84, 88, 91, 96, 100}, 0.45, 0.09, 0.3, 0.35f);
    Coins(out, 18, 0.5, 1.3, 0.4f, 11);
    return Finished(out, 0.2f);
}

Sound PanelShow() {
    Sound out = Blank(0.35);
    Whoosh(out, {.start = 0, .length = 0.25, .velocity = 0.7f}, 300, 2500);
    Pluck(out, {.start = 0.2, .length = 0.1, .pitch = 79, .velocity = 0.7f});
    return Finished(out, 0.1f);
}

Sound BtnClick() {
    Sound out(0.05, false);
    Glide(out, {.start = 0, .length = 0.03, .velocity = 0.7f}, 1400, 1000);
    Rim(out, {.start = 0, .velocity = 0.3f});
    return out;
}

Sound AnimCoin() {
    Sound out = Blank(1.4);
    // With the crowding in Coins, about half of the 28 fall within the first 0.57 s.
    Coins(out, 28, 0, 1.4, 0.7f, 3);
    return Finished(out, 0.15f);
}

Sound BtnCollect() {
    Sound out = Blank(0.6);
    for (double pitch : {84.0, 88.0, 91.0}) Bell(out, {.start = 0, .length = 0.5, .pitch = pitch, .velocity = 0.45f});
    Coins(out, 9, 0.05, 0.5, 0.55f, 5);
    return Finished(out, 0.15f);
}

Sound TelevisionSet() {
    Sound out = Blank(0.45);
    Glide(out, {.start = 0, .length = 0.28, .velocity = 0.6f}, 180, 1500);
    Whoosh(out, {.start = 0, .length = 0.2, .velocity = 0.4f}, 6000, 9000);
    // Struck 0.02 s before the glide ends, so the rising tone runs into the chime without a gap.
    Bell(out, {.start = 0.26, .length = 0.3, .pitch = 91, .velocity = 0.5f});
    return Finished(out, 0.12f);
}

Sound GU() {
    // The wheel eases out: the ticks, one per segment passed, come further
    // and further apart until it stops.
    constexpr double kSpin = 3.6;
    constexpr int kTicks = 56;
    Sound out(kSpin + 0.3, false);
    Whoosh(out, {.start = 0, .length = kSpin, .velocity = 0.15f}, 900, 300);
    for (int k = 0; k < kTicks; ++k) {
        // Steady braking: the share of ticks passed by time t is 1 - (1 - t / kSpin)^2, solved
        // here for t. Tick 1 comes at 0.03 s, while the last two, at 2.92 and 3.12 s, are 0.2 s
        // apart.
        const double at = kSpin * (1 - std::sqrt(1 - static_cast<double>(k) / kTicks));
        Rim(out, {.start = at, .velocity = 0.7f, .pan = 0.15f});
        Glide(out, {.start = at, .length = 0.04, .velocity = 0.35f}, 950, 800);
    }
    return Finished(out, 0.08f);
}

Sound PanelShop() {
    Sound out = Blank(0.6);
    Whoosh(out, {.start = 0, .length = 0.35, .velocity = 0.4f}, 2000, 9000);
    Run(out, Bell, {84, 86, 88, 91, 93, 96, 98, 100}, 0, 0.045, 0.12, 0.45f);
    return Finished(out, 0.2f);
}

Sound Pa() {
    Sound out = Blank(0.1);
    Glide(out, {.start = 0, .length = 0.06, .velocity = 0.8f}, 900, 320);
    Rim(out, {.start = 0, .velocity = 0.2f});
    return Finished(out, 0.05f);
}

}  // namespace soundgen::clips
