#pragma once
// Stand-ins for what a round asks of the game: draws told in advance, or a
// seeded source; and an evaluator that pays what the test says.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <random>
#include <string>

#include "game/poker/CardData.h"
#include "game/poker/HandText.h"
#include "game/poker/Hands.h"
#include "game/poker/Chance.h"
#include "game/poker/HandJudge.h"

// Answers each draw with the next scripted value; an unscripted draw fails the test.
class ScriptedChance final : public poker::Chance {
public:
    std::deque<int> ints;
    std::deque<float> reals;

    int Range(int minInclusive, int maxExclusive) override {
        if (ints.empty()) {
            ADD_FAILURE() << "an unscripted draw in [" << minInclusive << ", " << maxExclusive << ")";
            return minInclusive;
        }
        const int value = ints.front();
        ints.pop_front();
        EXPECT_TRUE(value >= minInclusive && value < maxExclusive) << value << " outside [" << minInclusive << ", " << maxExclusive << ")";
        return value;
    }
    float Range(float minInclusive, float /*maxInclusive*/) override {
        if (reals.empty()) {
            ADD_FAILURE() << "an unscripted real draw";
            return minInclusive;
        }
        const float value = reals.front();
        reals.pop_front();
        return value;
    }
};

class SeededChance final : public poker::Chance {
public:
    explicit SeededChance(unsigned seed) : engine_(seed) {}
    int Range(int minInclusive, int maxExclusive) override {
        if (maxExclusive <= minInclusive) return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
    }
    float Range(float minInclusive, float maxInclusive) override {
        return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(engine_);
    }

private:
    std::mt19937 engine_;
};

// Pays what `pays` says of a hand, and counts the hands it was asked about.
class FakeJudge final : public poker::HandJudge {
public:
    std::function<poker::HandWin(const poker::Hand&)> pays = [](const poker::Hand&) { return poker::HandWin{}; };
    mutable int asked = 0;

    poker::HandWin BestWin(const poker::Hand& hand) const override {
        ++asked;
        return pays(hand);
    }
};

inline poker::Hand HandOf(const std::string& text) {
    const HandText parsed = HandText::Parse(text, HandText::Repeats::Allowed);
    EXPECT_EQ(parsed.error, "") << text;
    return parsed.AsHand();
}

// The 52 cards suit by suit, each from 2 to ace, as the table's base deck is built.
inline std::vector<poker::Card> FullDeck() {
    std::vector<poker::Card> cards;
    for (int suit = 0; suit < poker::kSuitCount; ++suit)
        for (int rank = 0; rank < poker::kRankCount; ++rank) cards.push_back({static_cast<CardType>(rank), suit});
    return cards;
}
