#include "game/strategy/FinalHands.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "game/strategy/WorkBudget.h"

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

// Steps sorted ranks r0 <= ... <= r4 to the next multiset; false after the last.
bool NextMultiset(std::array<int, kHandSize>& r) {
    for (int i = kHandSize - 1; i >= 0; --i) {
        if (r[static_cast<std::size_t>(i)] + 1 >= kRankCount) continue;
        const int value = r[static_cast<std::size_t>(i)] + 1;
        for (int j = i; j < kHandSize; ++j) r[static_cast<std::size_t>(j)] = value;
        return true;
    }
    return false;
}
}  // namespace

FinalHands::FinalHands(const HandRules& rules) : FinalHands(rules.WildRank()) {
    Classify(rules, WorkBudget::Unlimited());
}

FinalHands::FinalHands(CardType wild) : look_(wild), wild_(wild), classOfLook_(HandLook::kCount, -1) {}

bool FinalHands::Classify(const HandRules& rules, const WorkBudget& budget) {
    // At least one step a call, however short the budget.
    while (!classified_) {
        ClassifyRanks(rules);
        classified_ = !NextMultiset(nextRanks_);
        if (budget.Spent()) break;
    }
    return classified_;
}

void FinalHands::ClassifyRanks(const HandRules& rules) {
    for (int state = 0; state < HandLook::kSuitStates; ++state) {
        const std::optional<FiveCodes> hand = Example(nextRanks_, state, wild_);
        if (!hand) continue;
        classOfLook_[static_cast<std::size_t>(look_.KeyOf(*hand))] = static_cast<std::int16_t>(ClassOfWins(rules.BestWins(*hand)));
    }
}

int FinalHands::ClassOfWins(const LevelWins& wins) {
    const auto found = std::find(winsOfClass_.begin(), winsOfClass_.end(), wins);
    if (found != winsOfClass_.end()) return static_cast<int>(found - winsOfClass_.begin());
    if (winsOfClass_.size() > UINT8_MAX) throw std::length_error("more pay classes than a byte holds");
    winsOfClass_.push_back(wins);
    return ClassCount() - 1;
}
