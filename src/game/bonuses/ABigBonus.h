#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

// One segment of a bonus wheel: its place on the disc and its value. Small
// values are multipliers and grow with the player's level, once, as the
// segment is set up.
class ABigBonus : public eng::Component {
public:
    // Values up to this are multipliers; below kCoinValue a value shows as "X3".
    static constexpr std::int32_t kMostScaled = 9;
    static constexpr std::int32_t kCoinValue = 500;

    std::int32_t bonusID = 0;
    std::int32_t bonusValue = 0;
    std::int32_t bonusAngel = 0;
    eng::Ref<eng::Text> bonusTxt;

    // count: the segments of the wheel; radius: their distance from its centre.
    void InitGame(int count, float radius);
    // The whole-degree angle of segment `id` of `count` (the middle of its slice).
    static std::int32_t AngleOf(std::int32_t id, int count);
    static std::int32_t Scaled(std::int32_t value, std::int32_t playerLevel);

private:
    bool setUp_ = false;
};
