#include "game/strategy/FinalHands.h"

#include <algorithm>
#include <optional>
#include <stdexcept>


namespace {
// Five cards of the sorted ranks whose suits give the look's suit state, or
// nothing when no hand of those ranks has it: state 2, all of suit 0; state 1,
// the first wild card of suit 1 and the others of suit 0; state 0, the first
// natural card of suit 1 and the others of suit 0.
std::optional<FiveCodes> Example(const std::array<int, kHandSize>& ranks, int suitState, CardType wild) {
    const auto isWild = [&](int rank) { return static_cast<CardType>(rank) == wild; };
    const auto wilds = std::count_if(ranks.begin(), ranks.end(), isWild);
    if (suitState == 1 && wilds == 0) return std::nullopt;
    if (suitState == 0 && kHandSize - wilds < 2) return std::nullopt;
    FiveCodes hand{};
    bool marked = false;
    for (int i = 0; i < kHandSize; ++i) {
        const int rank = ranks[static_cast<std::size_t>(i)];
        const bool mark = !marked && isWild(rank) == (suitState == 1);
        marked = marked || mark;
        hand[static_cast<std::size_t>(i)] = MakeCardCode(static_cast<CardType>(rank), mark && suitState != 2 ? 1 : 0);
    }
    return hand;
}

// Calls visit(ranks) for every sorted multiset of five ranks.
template <class Visit>
void ForEachRankMultiset(Visit&& visit) {
    std::array<int, kHandSize> r{};
    for (r[0] = 0; r[0] < kRankCount; ++r[0])
        for (r[1] = r[0]; r[1] < kRankCount; ++r[1])
            for (r[2] = r[1]; r[2] < kRankCount; ++r[2])
                for (r[3] = r[2]; r[3] < kRankCount; ++r[3])
                    for (r[4] = r[3]; r[4] < kRankCount; ++r[4]) visit(r);
}
}  // namespace

FinalHands::FinalHands(const HandRules& rules) : look_(rules.WildRank()), classOfLook_(HandLook::kCount, -1) {
    ForEachRankMultiset([&](const std::array<int, kHandSize>& ranks) {
        for (int state = 0; state < HandLook::kSuitStates; ++state) {
            const std::optional<FiveCodes> hand = Example(ranks, state, rules.WildRank());
            if (!hand) continue;
            classOfLook_[static_cast<std::size_t>(look_.KeyOf(*hand))] =
                static_cast<std::int16_t>(ClassOfWins(rules.BestWins(*hand)));
        }
    });
}

int FinalHands::ClassOfWins(const LevelWins& wins) {
    const auto found = std::find(winsOfClass_.begin(), winsOfClass_.end(), wins);
    if (found != winsOfClass_.end()) return static_cast<int>(found - winsOfClass_.begin());
    if (winsOfClass_.size() > UINT8_MAX) throw std::length_error("more pay classes than a byte holds");
    winsOfClass_.push_back(wins);
    return ClassCount() - 1;
}
