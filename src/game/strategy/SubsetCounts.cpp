/*
 * Counts, for sets of zero to four cards, the five-card hands containing them by pay class.
 * Four-card sets are counted from their completions, and each smaller size is then summed from the
 * size above, so sizes must run from four down to zero. The position in size_, rank_ and set_
 * survives between calls of Count, which lets the work stop and resume. Rows are appended in colex
 * order, so a set's rank times the class count finds its row in AddCounts and PaySum.
 */
#include "game/strategy/SubsetCounts.h"

#include <algorithm>

#include "game/strategy/Combinations.h"
#include "game/strategy/FinalHands.h"
#include "game/strategy/WorkBudget.h"

namespace {
constexpr int kFour = 4;

std::size_t SetCount(int size) { return static_cast<std::size_t>(Combinations::Choose(kDeckSize, size)); }

template <class Count>
void AddRow(const Count* from, std::uint32_t* into, std::size_t classes) {
    for (std::size_t c = 0; c < classes; ++c) into[c] += from[c];
}

// Steps a sorted k-card set to the next in colex order; false after the last.
bool NextSet(std::span<CardCode> set) {
    // Raises the lowest card that has room and resets those below it: {0,1,2,3} goes to {0,1,2,4},
    // then to {0,1,3,4}.
    for (std::size_t j = 0; j < set.size(); ++j) {
        const int limit = j + 1 < set.size() ? set[j + 1] : kDeckSize;
        if (set[j] + 1 < limit) {
            ++set[j];
            for (std::size_t i = 0; i < j; ++i) set[i] = static_cast<CardCode>(i);
            return true;
        }
    }
    return false;
}
}  // namespace

SubsetCounts::SubsetCounts(const FinalHands& hands) : SubsetCounts(hands.ClassCount()) {
    Count(hands, WorkBudget::Unlimited());
}

SubsetCounts::SubsetCounts(int classes) : classes_(classes) {
    // Reserved, not filled: the pages are touched a slice at a time as the counts are written.
    fourCards_.reserve(SetCount(kFour) * static_cast<std::size_t>(classes_));
}

bool SubsetCounts::Count(const FinalHands& hands, const WorkBudget& budget) {
    // A set takes well under a microsecond: the clock is read every few of them.
    constexpr int kSetsPerLook = 64;
    // At least one step a call, however short the budget.
    while (size_ >= 0) {
        for (int n = 0; n < kSetsPerLook && size_ >= 0; ++n) {
            size_ == kFour ? CountFourCardSet(hands) : CountFromLarger();
            ++rank_;
            const std::span<CardCode> current(set_.data(), static_cast<std::size_t>(size_));
            // The empty set is the only one of size 0, so after it StartSize(-1) marks the
            // counting as done.
            if (size_ == 0 || !NextSet(current)) StartSize(size_ - 1);
        }
        if (budget.Spent()) break;
    }
    return size_ < 0;
}

void SubsetCounts::StartSize(int size) {
    size_ = size;
    rank_ = 0;
    // The first cards of 0, 1, 2, 3 form the first set of whichever size starts; cards beyond
    // size_ are ignored.
    for (int i = 0; i < kFour; ++i) set_[static_cast<std::size_t>(i)] = static_cast<CardCode>(i);
    if (size_ >= 0) fewerCards_[static_cast<std::size_t>(size_)].reserve(SetCount(size_) * static_cast<std::size_t>(classes_));
}

void SubsetCounts::CountFourCardSet(const FinalHands& hands) {
    // Adds a zeroed row for this set. The row pointer is taken only after the resize, which may
    // move the storage.
    fourCards_.resize(fourCards_.size() + static_cast<std::size_t>(classes_));
    std::uint8_t* row = &fourCards_[rank_ * static_cast<std::size_t>(classes_)];
    hands.ForEachCompletion(set_, [row](int payClass, int n) { row[payClass] += static_cast<std::uint8_t>(n); });
}

// Each hand holding a k-card set holds 5 - k of its (k+1)-card supersets.
void SubsetCounts::CountFromLarger() {
    const auto classes = static_cast<std::size_t>(classes_);
    std::vector<std::uint32_t>& counts = fewerCards_[static_cast<std::size_t>(size_)];
    counts.resize(counts.size() + classes);
    std::uint32_t* row = &counts[rank_ * classes];
    const std::span<const CardCode> current(set_.data(), static_cast<std::size_t>(size_));
    std::array<CardCode, kFour> larger{};
    for (int added = 0; added < kDeckSize; ++added) {
        if (std::find(current.begin(), current.end(), added) != current.end()) continue;
        // The added card goes in at its sorted place, because the colex rank is defined on
        // ascending cards.
        const auto above = std::upper_bound(current.begin(), current.end(), added);
        auto next = std::copy(current.begin(), above, larger.begin());
        *next++ = static_cast<CardCode>(added);
        std::copy(above, current.end(), next);
        const std::size_t at = Combinations::ColexRank({larger.data(), current.size() + 1}) * classes;
        if (size_ + 1 == kFour)
            AddRow(&fourCards_[at], row, classes);
        else
            AddRow(&fewerCards_[static_cast<std::size_t>(size_ + 1)][at], row, classes);
    }
    // The division is exact. For the empty set, the 52 one-card rows count each hand five times,
    // so their sum is divided by 5; that sum stays below 13 million and fits 32 bits.
    for (std::size_t c = 0; c < classes; ++c) row[c] /= static_cast<std::uint32_t>(kHandSize - size_);
}

std::uint32_t SubsetCounts::CountAt(int size, std::size_t at) const {
    return size == kFour ? fourCards_[at] : fewerCards_[static_cast<std::size_t>(size)][at];
}

void SubsetCounts::AddCounts(int size, std::uint32_t rank, std::int64_t sign, std::span<std::int64_t> counts) const {
    const std::size_t at = static_cast<std::size_t>(rank) * static_cast<std::size_t>(classes_);
    // The 64-bit signed factor widens the unsigned count, so a sign of -1 subtracts properly. The
    // span must not be longer than the class count, or the next set's row would be read.
    for (std::size_t c = 0; c < counts.size(); ++c) counts[c] += sign * CountAt(size, at + c);
}

std::int64_t SubsetCounts::PaySum(int size, std::uint32_t rank, std::span<const std::int64_t> payOfClass) const {
    const std::size_t at = static_cast<std::size_t>(rank) * static_cast<std::size_t>(classes_);
    std::int64_t sum = 0;
    for (std::size_t c = 0; c < payOfClass.size(); ++c) sum += payOfClass[c] * CountAt(size, at + c);
    return sum;
}
