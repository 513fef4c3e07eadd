#pragma once
#include "engine/services/Random.h"
#include "game/poker/Chance.h"

// The rules draw from the game's own seeded source, so a seeded run deals the same cards.
class GameChance final : public poker::Chance {
public:
    int Range(int minInclusive, int maxExclusive) override { return eng::Random::Range(minInclusive, maxExclusive); }
    float Range(float minInclusive, float maxInclusive) override { return eng::Random::Range(minInclusive, maxInclusive); }
};
