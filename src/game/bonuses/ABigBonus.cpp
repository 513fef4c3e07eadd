/*
 * Gives a wheel segment its final value, label, angle and position, once, however often its disc
 * is set up.
 */
#include "game/bonuses/ABigBonus.h"

#include <cmath>
#include <numbers>

#include "engine/core/SceneObject.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/progress/GameData.h"

std::int32_t ABigBonus::AngleOf(std::int32_t id, int count) {
    if (count <= 0) return 0;
    // Segment 3 of 12 sits at 90 + 15 = 105 degrees; both divisions drop fractions.
    return id * 360 / count + 180 / count;
}

std::int32_t ABigBonus::Scaled(std::int32_t value, std::int32_t playerLevel) {
    // At level 25 the factor is 3, so 5 becomes 15 while 500 stays.
    return value <= kMostScaled ? value * (playerLevel / 10 + 1) : value;
}

void ABigBonus::InitGame(int count, float radius) {
    // The value is scaled in place, so a second pass could multiply it again.
    if (setUp_) return;
    setUp_ = true;
    bonusValue = Scaled(bonusValue, GameData::instance() ? GameData::instance()->PlayerLevel() : 1);
    if (bonusTxt) {
        const std::string amount = eng::NumberFormat::N0(bonusValue);
        bonusTxt->SetText(bonusValue < kCoinValue ? "X" + amount : amount);
    }
    bonusAngel = AngleOf(bonusID, count);
    const float radians = static_cast<float>(bonusAngel) / 180.0f * std::numbers::pi_v<float>;
    gameObject().SetLocalPosition({radius * std::cos(radians), radius * std::sin(radians)});
    gameObject().SetLocalRotation(static_cast<float>(bonusAngel));
}
