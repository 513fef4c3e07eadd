#pragma once

// How fast the player wants the tables to deal, draw and count: stored under
// kKey, switched on the settings panel, read by the tables' timing.
class DealSpeedChoice {
public:
    enum Speed { kNormal = 0, kFast = 1, kInstant = 2 };
    static constexpr const char* kKey = "dealSpeed";

    // As stored; a value that is no speed reads as normal.
    static Speed Stored();
    static Speed Current();
    static void Set(Speed speed);
};
