#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "game/strategy/CardCode.h"

class FinalHands;

// For every set of 0 to 4 cards, how many five-card hands holding it fall in
// each pay class. A hold's outcome counts follow from these by
// inclusion-exclusion over the cards thrown away.
class SubsetCounts {
public:
    explicit SubsetCounts(const FinalHands& hands);

    int ClassCount() const { return classes_; }
    // counts[c] += sign * (hands of class c holding the set); size 0..4, colex rank of the set.
    void AddCounts(int size, std::uint32_t rank, std::int64_t sign, std::span<std::int64_t> counts) const;
    // Sum over the set's hands of payOfClass[class].
    std::int64_t PaySum(int size, std::uint32_t rank, std::span<const std::int64_t> payOfClass) const;

private:
    void CountFourCardSets(const FinalHands& hands);
    void CountFromLarger(int size);
    std::uint32_t Count(int size, std::size_t at) const;

    int classes_ = 0;
    // Four-card sets have at most 48 hands each, so a byte per count keeps
    // the largest table small; smaller sets need wider counts.
    std::vector<std::uint8_t> fourCards_;
    std::array<std::vector<std::uint32_t>, 4> fewerCards_;
};
