#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "game/strategy/CardCode.h"

class FinalHands;
class WorkBudget;

// For every set of 0 to 4 cards, how many five-card hands holding it fall in
// each pay class. A hold's outcome counts follow from these by
// inclusion-exclusion over the cards thrown away.
class SubsetCounts {
public:
    // Every set counted at once.
    explicit SubsetCounts(const FinalHands& hands);
    // Nothing counted yet: Count does it a few sets at a time.
    explicit SubsetCounts(int classes);

    // Counts sets until the budget is spent, the four-card sets from the
    // hands first and then each smaller size from the next; true once done.
    bool Count(const FinalHands& hands, const WorkBudget& budget);

    int ClassCount() const { return classes_; }
    // counts[c] += sign * (hands of class c holding the set); size 0..4, colex rank of the set.
    void AddCounts(int size, std::uint32_t rank, std::int64_t sign, std::span<std::int64_t> counts) const;
    // Sum over the set's hands of payOfClass[class].
    std::int64_t PaySum(int size, std::uint32_t rank, std::span<const std::int64_t> payOfClass) const;

private:
    void CountFourCardSet(const FinalHands& hands);
    void CountFromLarger();
    // After the last set of a size: the next size down, from its first set.
    void StartSize(int size);
    std::uint32_t CountAt(int size, std::size_t at) const;

    int classes_ = 0;
    // Where the counting stands: the size of the sets counted now (-1 when
    // done), the colex rank of the next one and its cards.
    int size_ = 4;
    std::size_t rank_ = 0;
    std::array<CardCode, 4> set_{0, 1, 2, 3};
    // Four-card sets have at most 48 hands each, so a byte per count keeps
    // the largest table small; smaller sets need wider counts.
    std::vector<std::uint8_t> fourCards_;
    std::array<std::vector<std::uint32_t>, 4> fewerCards_;
};
