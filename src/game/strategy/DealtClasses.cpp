#include "game/strategy/DealtClasses.h"

#include <algorithm>
#include <array>
#include <bit>

#include "game/strategy/Combinations.h"

namespace {
// A hand is four rank sets, one per suit; listing the sets from the largest
// down names each class of suit-swapped hands once.
using SuitMasks = std::array<unsigned, kSuitCount>;

class Enumerator {
public:
    Enumerator() {
        for (unsigned mask = 0; mask < (1u << kRankCount); ++mask) {
            const int size = std::popcount(mask);
            if (size <= kHandSize) bySize_[static_cast<std::size_t>(size)].push_back(mask);
        }
    }

    std::vector<DealtClass> Run() {
        Suit(0, ~0u, kHandSize);
        return std::move(classes_);
    }

private:
    void Suit(int suit, unsigned atMost, int cardsLeft) {
        if (suit == kSuitCount) {
            if (cardsLeft == 0) Emit();
            return;
        }
        const int fewest = suit == kSuitCount - 1 ? cardsLeft : 0;
        for (int size = fewest; size <= cardsLeft; ++size)
            for (unsigned mask : bySize_[static_cast<std::size_t>(size)]) {
                if (mask > atMost) break;
                masks_[static_cast<std::size_t>(suit)] = mask;
                Suit(suit + 1, mask, cardsLeft - size);
            }
    }

    void Emit() {
        DealtClass dealt;  // cards in code order, so sorted
        std::size_t next = 0;
        for (int rank = 0; rank < kRankCount; ++rank)
            for (int suit = 0; suit < kSuitCount; ++suit)
                if (masks_[static_cast<std::size_t>(suit)] & (1u << rank))
                    dealt.cards[next++] = MakeCardCode(static_cast<CardType>(rank), suit);
        dealt.weight = Arrangements();
        classes_.push_back(dealt);
    }

    // 4! over the factorials of the runs of equal sets (the sets are sorted).
    std::uint32_t Arrangements() const {
        std::uint32_t weight = 24;
        std::uint32_t run = 1;
        for (std::size_t s = 1; s < masks_.size(); ++s) {
            run = masks_[s] == masks_[s - 1] ? run + 1 : 1;
            weight /= run;
        }
        return weight;
    }

    std::array<std::vector<unsigned>, kHandSize + 1> bySize_;
    SuitMasks masks_{};
    std::vector<DealtClass> classes_;
};
}  // namespace

// The same for every game, so made once; in colex order of the cards, which
// keeps the sets a solve looks up next to each other in memory.
const std::vector<DealtClass>& SuitClasses() {
    static const std::vector<DealtClass> classes = [] {
        std::vector<DealtClass> all = Enumerator().Run();
        std::sort(all.begin(), all.end(), [](const DealtClass& a, const DealtClass& b) {
            return Combinations::ColexRank(a.cards) < Combinations::ColexRank(b.cards);
        });
        return all;
    }();
    return classes;
}
