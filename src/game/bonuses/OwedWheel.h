#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

// A bonus wheel given and not yet collected, kept in the settings store so a
// restart neither loses it nor spins it anew: "wheelOwed" from the moment the
// wheel opens, "wheelSpin" with the segment each disc lands on from the
// moment SPIN is pressed. Both go with the wheel's pay.
class OwedWheel {
public:
    static constexpr const char* kOwedKey = "wheelOwed";
    static constexpr const char* kSpinKey = "wheelSpin";
    static constexpr int kDiscs = 3;
    static constexpr std::int32_t kMostSegments = 64;
    // The segment each disc lands on, in the order of the discs' kinds (collect, bonus, bet).
    using Spin = std::array<std::int32_t, kDiscs>;

    struct Stored {
        bool owed = false;
        std::optional<Spin> spin;  // none until SPIN is pressed
    };

    // Each a write of its own; the caller's transaction keeps it with what it goes with.
    static void Owe();
    static void Spun(const Spin& spin);
    static void Paid();
    // What the store holds; a value it cannot use logs one line and reads as
    // the default (no wheel owed, or one not spun yet).
    static Stored Load();
    // A stored spin the discs cannot land on: one line, and the wheel is spun anew.
    static void RefuseSpin(const Spin& spin);

    static std::string Encode(const Spin& spin);
    static std::optional<Spin> Decode(const std::string& text);
};
