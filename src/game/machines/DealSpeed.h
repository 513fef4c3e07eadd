#pragma once
#include "engine/anim/Routine.h"

// How fast the tables deal, draw and count: the settings panel switches it,
// and every timed step of a round asks here for its length. A press while
// cards move hurries the running sequence: its steps take no time until the
// table waits for the player again.
class DealSpeed {
public:
    enum Speed { kNormal = 0, kFast = 1, kInstant = 2 };
    static constexpr const char* kKey = "dealSpeed";
    static constexpr float kFastFactor = 0.4f;

    // As stored; a value that is no speed reads as normal.
    static Speed Stored();
    static Speed Current();
    static void Set(Speed speed);

    static void Hurry(bool isTrue);
    static bool IsHurried();
    // What a step's length is multiplied by: 0 when instant or hurried.
    static float Factor();
    // A step of a round: ready at once when the factor is 0, else after the
    // scaled seconds (a step of 0 seconds: the next frame).
    static eng::WaitUntil Pause(float seconds);
};
