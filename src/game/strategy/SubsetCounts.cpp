/*
 * Builds a row of counts per pay class for each set of zero to four cards, keeping one flat array
 * per set size, indexed by the set's colex rank times the class count. Four-card rows are filled
 * directly from the hands that complete them. Each smaller size is summed from the rows one card
 * larger, so sizes must be built from four downwards. The two readers then walk a single row,
 * adding it with a sign or weighting it by pay.
 */
#include "game/strategy/SubsetCounts.h"

#include <algorithm>

#include "game/strategy/Combinations.h"
#include "game/strategy/FinalHands.h"

namespace {
constexpr int kFour = 4;

std::size_t SetCount(int size) { return static_cast<std::size_t>(Combinations::Choose(kDeckSize, size)); }

template <class Count>
void AddRow(const Count* from, std::uint32_t* into, std::size_t classes) {
    for (std::size_t c = 0; c < classes; ++c) into[c] += from[c];
}

// Steps a sorted k-card set to the next in colex order; false after the last.
bool NextSet(std::span<CardCode> set) {
    // Raises the lowest card that has room below its neighbour and resets the cards under it to 0,
    // 1 and so on: {1,2,5} becomes {0,3,5}.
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

SubsetCounts::SubsetCounts(const FinalHands& hands) : classes_(hands.ClassCount()) {
    CountFourCardSets(hands);
    for (int size = kFour - 1; size >= 0; --size) CountFromLarger(size);
}

void SubsetCounts::CountFourCardSets(const FinalHands& hands) {
    const auto classes = static_cast<std::size_t>(classes_);
    fourCards_.assign(SetCount(kFour) * classes, 0);
    std::uint8_t* row = fourCards_.data();
    std::array<CardCode, kFour> four{};
    // With the highest card outermost the sets come in colex order, so stepping one row per set
    // reaches the offset that CountFromLarger later computes with ColexRank.
    for (int c3 = 3; c3 < kDeckSize; ++c3)
        for (int c2 = 2; c2 < c3; ++c2)
            for (int c1 = 1; c1 < c2; ++c1)
                for (int c0 = 0; c0 < c1; ++c0, row += classes) {
                    four = {static_cast<CardCode>(c0), static_cast<CardCode>(c1), static_cast<CardCode>(c2),
                            static_cast<CardCode>(c3)};
                    hands.ForEachCompletion(four, [row](int payClass, int n) { row[payClass] += static_cast<std::uint8_t>(n); });
                }
}

// Each hand holding a k-card set holds 5 - k of its (k+1)-card supersets.
void SubsetCounts::CountFromLarger(int size) {
    const auto classes = static_cast<std::size_t>(classes_);
    std::vector<std::uint32_t>& counts = fewerCards_[static_cast<std::size_t>(size)];
    counts.assign(SetCount(size) * classes, 0);
    std::array<CardCode, kFour> set{};
    for (int i = 0; i < size; ++i) set[static_cast<std::size_t>(i)] = static_cast<CardCode>(i);
    const std::span<CardCode> current(set.data(), static_cast<std::size_t>(size));
    std::size_t rank = 0;
    do {
        std::uint32_t* row = &counts[rank * classes];
        std::array<CardCode, kFour> larger{};
        for (int added = 0; added < kDeckSize; ++added) {
            if (std::find(current.begin(), current.end(), added) != current.end()) continue;
            // The added card goes in at its sorted place, because the rank is that of a sorted
            // set.
            const auto above = std::upper_bound(current.begin(), current.end(), added);
            auto next = std::copy(current.begin(), above, larger.begin());
            *next++ = static_cast<CardCode>(added);
            std::copy(above, current.end(), next);
            const std::size_t at = Combinations::ColexRank({larger.data(), current.size() + 1}) * classes;
            if (size + 1 == kFour)
                AddRow(&fourCards_[at], row, classes);
            else
                AddRow(&fewerCards_[static_cast<std::size_t>(size + 1)][at], row, classes);
        }
        // The division is exact: with three cards held, a hand was added once through each of its
        // two other cards, so its count is halved. The largest sum, for the empty set, is at most
        // 5 * 2,598,960 and fits 32 bits.
        for (std::size_t c = 0; c < classes; ++c) row[c] /= static_cast<std::uint32_t>(kHandSize - size);
        // NextSet moves in colex order, so counting up keeps rank in step with the set.
        ++rank;
    } while (size > 0 && NextSet(current));
}

std::uint32_t SubsetCounts::Count(int size, std::size_t at) const {
    return size == kFour ? fourCards_[at] : fewerCards_[static_cast<std::size_t>(size)][at];
}

void SubsetCounts::AddCounts(int size, std::uint32_t rank, std::int64_t sign, std::span<std::int64_t> counts) const {
    const std::size_t at = static_cast<std::size_t>(rank) * static_cast<std::size_t>(classes_);
    // The caller's span sets how many classes are read; one longer than ClassCount() would run
    // into the next set's row.
    for (std::size_t c = 0; c < counts.size(); ++c) counts[c] += sign * Count(size, at + c);
}

std::int64_t SubsetCounts::PaySum(int size, std::uint32_t rank, std::span<const std::int64_t> payOfClass) const {
    const std::size_t at = static_cast<std::size_t>(rank) * static_cast<std::size_t>(classes_);
    std::int64_t sum = 0;
    for (std::size_t c = 0; c < payOfClass.size(); ++c) sum += payOfClass[c] * Count(size, at + c);
    return sum;
}
