#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "game/strategy/CardCode.h"

class SubsetCounts;
class WorkBudget;

// For every set of 0 to 4 cards, the sum over the five-card hands holding it
// of a weight per pay class (its pay, or 1 for a win), looked up at once by
// what sums many holds. Filled a slice at a time.
class SetSums {
public:
    SetSums(const SubsetCounts& counts, std::vector<std::int64_t> weightOfClass);

    // Sums sets until the budget is spent; true once every set is summed.
    bool Fill(const WorkBudget& budget);
    bool IsFilled() const { return size_ > kLargestSet; }

    // Size 0..4, colex rank of the set.
    std::int64_t Of(int size, std::uint32_t rank) const {
        return sums_[static_cast<std::size_t>(size)][rank];
    }
    std::int64_t WeightOf(int payClass) const { return weightOfClass_[static_cast<std::size_t>(payClass)]; }

private:
    static constexpr int kLargestSet = kHandSize - 1;

    const SubsetCounts& counts_;
    std::vector<std::int64_t> weightOfClass_;
    std::array<std::vector<std::int64_t>, kHandSize> sums_;
    int size_ = 0;
    std::size_t rank_ = 0;
};
