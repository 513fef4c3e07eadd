#pragma once
#include "engine/anim/Routine.h"

// The length of every timed step of a round, at the speed the player chose.
// A press while cards move hurries the running sequence: its steps take no
// time until the table waits for the player again.
class DealSpeed {
public:
    static constexpr float kFastFactor = 0.4f;

    static void Hurry(bool isTrue);
    static bool IsHurried();
    // What a step's length is multiplied by: 0 when instant or hurried.
    static float Factor();
    // A step of a round: ready at once when the factor is 0, else after the
    // scaled seconds (a step of 0 seconds: the next frame).
    static eng::WaitUntil Pause(float seconds);
};
