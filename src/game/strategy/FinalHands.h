#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "game/poker/WinType.h"
#include "game/strategy/CardCode.h"
#include "game/strategy/HandLook.h"
#include "game/strategy/HandRules.h"

class WorkBudget;

// The pay class of every five cards, repeated cards included (the extra
// hands of the multi-hand machine may repeat one). Hands the machine pays
// alike at every level share a class, and a class knows the win the machine
// names for it at each level. The rules are asked once per look.
class FinalHands {
public:
    static constexpr int kMaxLevels = HandRules::kMaxLevels;
    using LevelWins = HandRules::LevelWins;

    // Every look classified at once.
    explicit FinalHands(const HandRules& rules);
    // Nothing classified yet: Classify does it a few looks at a time.
    explicit FinalHands(CardType wild);

    // Classifies looks until the budget is spent; true once every look is.
    bool Classify(const HandRules& rules, const WorkBudget& budget);

    int ClassCount() const { return static_cast<int>(winsOfClass_.size()); }
    int ClassOf(const FiveCodes& sorted) const { return classOfLook_[static_cast<std::size_t>(look_.KeyOf(sorted))]; }
    WinType WinOf(int payClass, int level) const { return winsOfClass_[payClass][level - 1]; }

    // Calls visit(class, n): n of the cards that complete the four sorted cards make a hand of that class.
    template <class Visit>
    void ForEachCompletion(const std::array<CardCode, 4>& four, Visit&& visit) const {
        look_.ForEachCompletion(four, [&](int key, int n) { visit(classOfLook_[static_cast<std::size_t>(key)], n); });
    }

private:
    int ClassOfWins(const LevelWins& wins);

    void ClassifyRanks(const HandRules& rules);

    HandLook look_;
    CardType wild_;
    // The next sorted multiset of five ranks to classify; done once past the last.
    std::array<int, kHandSize> nextRanks_{};
    bool classified_ = false;
    std::vector<std::int16_t> classOfLook_;
    std::vector<LevelWins> winsOfClass_;
};
