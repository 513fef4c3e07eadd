#pragma once
#include <array>

#include "game/poker/CardType.h"
#include "game/strategy/CardCode.h"
#include "game/strategy/Combinations.h"

// What the rules can see of a hand up to a change of suits, as one number:
// its ranks as a multiset (sorted ranks r0 <= ... <= r4 ranked as the set
// {ri + i}), whether its natural cards share a suit, and whether all five do.
class HandLook {
public:
    static constexpr int kSuitStates = 3;
    static constexpr int kCount =
        static_cast<int>(Combinations::Choose(kRankCount + kHandSize - 1, kHandSize)) * kSuitStates;

    explicit HandLook(CardType wild) {
        for (int code = 0; code < kDeckSize; ++code) {
            const auto card = static_cast<CardCode>(code);
            suit_[code] = 1u << SuitOf(card);
            natural_[code] = RankOf(card) == wild ? 0u : suit_[code];
            for (int i = 0; i < kHandSize; ++i)
                multiset_[i][code] = static_cast<int>(Combinations::Choose(static_cast<int>(RankOf(card)) + i, i + 1));
        }
    }

    int KeyOf(const FiveCodes& sorted) const {
        int multiset = 0;
        unsigned suits = 0;
        unsigned naturalSuits = 0;
        for (int i = 0; i < kHandSize; ++i) {
            multiset += multiset_[i][sorted[i]];
            suits |= suit_[sorted[i]];
            naturalSuits |= natural_[sorted[i]];
        }
        return Key(multiset, suits, naturalSuits);
    }

    // Calls visit(key, n): n of the cards that complete the four sorted cards
    // to a hand make a hand of that look.
    template <class Visit>
    void ForEachCompletion(const std::array<CardCode, 4>& four, Visit&& visit) const {
        // A fifth card after p of the four moves the cards from p on up one place.
        std::array<int, 5> below{};
        std::array<int, 5> above{};
        unsigned suits = 0;
        unsigned naturalSuits = 0;
        for (int p = 0; p < 4; ++p) {
            below[p + 1] = below[p] + multiset_[p][four[p]];
            suits |= suit_[four[p]];
            naturalSuits |= natural_[four[p]];
        }
        for (int p = 3; p >= 0; --p) above[p] = above[p + 1] + multiset_[p + 1][four[p]];
        // Natural cards of two suits already: the fifth card's suit changes nothing.
        const bool suitsSettled = (naturalSuits & (naturalSuits - 1)) != 0;
        int place = 0;
        for (int rank = 0; rank < kRankCount; ++rank) {
            const int first = rank * kSuitCount;
            int held = 0;
            while (place + held < 4 && four[place + held] < first + kSuitCount) ++held;
            const int multiset = below[place] + multiset_[place][first] + above[place];
            if (suitsSettled) {
                if (held < kSuitCount) visit(Key(multiset, suits, naturalSuits), kSuitCount - held);
            } else {
                for (int code = first; code < first + kSuitCount; ++code)
                    if (!Holds(four, place, held, code))
                        visit(Key(multiset, suits | suit_[code], naturalSuits | natural_[code]), 1);
            }
            place += held;
        }
    }

private:
    static bool Holds(const std::array<CardCode, 4>& four, int from, int count, int code) {
        for (int i = from; i < from + count; ++i)
            if (four[i] == code) return true;
        return false;
    }

    static int Key(int multiset, unsigned suits, unsigned naturalSuits) {
        const bool oneSuit = (suits & (suits - 1)) == 0;
        const bool naturalsOneSuit = (naturalSuits & (naturalSuits - 1)) == 0;
        return multiset * kSuitStates + (oneSuit ? 2 : naturalsOneSuit ? 1 : 0);
    }

    std::array<std::array<int, kDeckSize>, kHandSize> multiset_{};
    std::array<unsigned, kDeckSize> suit_{};
    std::array<unsigned, kDeckSize> natural_{};
};
