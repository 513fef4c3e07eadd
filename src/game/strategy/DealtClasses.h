#pragma once
#include <cstdint>
#include <vector>

#include "game/strategy/CardCode.h"

// The dealt hands up to a change of suits: 134,459 hands, each standing for
// `weight` dealt hands that play exactly alike (2,598,960 in all).
struct DealtClass {
    FiveCodes cards;  // sorted
    std::uint32_t weight = 0;
};

const std::vector<DealtClass>& SuitClasses();
