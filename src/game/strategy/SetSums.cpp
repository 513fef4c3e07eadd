#include "game/strategy/SetSums.h"

#include "game/strategy/Combinations.h"
#include "game/strategy/SubsetCounts.h"
#include "game/strategy/WorkBudget.h"

SetSums::SetSums(const SubsetCounts& counts, std::vector<std::int64_t> weightOfClass)
    : counts_(counts), weightOfClass_(std::move(weightOfClass)) {
    for (int size = 0; size <= kLargestSet; ++size)
        sums_[static_cast<std::size_t>(size)].resize(static_cast<std::size_t>(Combinations::Choose(kDeckSize, size)));
}

bool SetSums::Fill(const WorkBudget& budget) {
    // A set takes a few dozen nanoseconds: the clock is read every few hundred.
    constexpr int kSetsPerLook = 512;
    // At least one step a call, however short the budget.
    while (!IsFilled()) {
        std::vector<std::int64_t>& sums = sums_[static_cast<std::size_t>(size_)];
        for (int n = 0; n < kSetsPerLook && rank_ < sums.size(); ++n, ++rank_)
            sums[rank_] = counts_.PaySum(size_, static_cast<std::uint32_t>(rank_), weightOfClass_);
        if (rank_ == sums.size()) {
            ++size_;
            rank_ = 0;
        }
        if (budget.Spent()) break;
    }
    return IsFilled();
}
