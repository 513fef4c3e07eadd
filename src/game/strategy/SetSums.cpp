#include "game/strategy/SetSums.h"

#include "game/strategy/Combinations.h"
#include "game/strategy/SubsetCounts.h"
#include "game/strategy/WorkBudget.h"

SetSums::SetSums(const SubsetCounts& counts, std::vector<std::int64_t> weightOfClass)
    : counts_(counts), weightOfClass_(std::move(weightOfClass)) {
    // Reserved, not filled: the pages are touched a slice at a time as the sums are written.
    for (int size = 0; size <= kLargestSet; ++size)
        sums_[static_cast<std::size_t>(size)].reserve(static_cast<std::size_t>(Combinations::Choose(kDeckSize, size)));
}

bool SetSums::Fill(const WorkBudget& budget) {
    // A set takes a few dozen nanoseconds: the clock is read every few hundred.
    constexpr int kSetsPerLook = 512;
    // At least one step a call, however short the budget.
    while (!IsFilled()) {
        std::vector<std::int64_t>& sums = sums_[static_cast<std::size_t>(size_)];
        const auto sets = static_cast<std::size_t>(Combinations::Choose(kDeckSize, size_));
        for (int n = 0; n < kSetsPerLook && rank_ < sets; ++n, ++rank_)
            sums.push_back(counts_.PaySum(size_, static_cast<std::uint32_t>(rank_), weightOfClass_));
        if (rank_ == sets) {
            ++size_;
            rank_ = 0;
        }
        if (budget.Spent()) break;
    }
    return IsFilled();
}
