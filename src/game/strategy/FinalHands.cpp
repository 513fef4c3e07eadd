#include "game/strategy/FinalHands.h"

#include <algorithm>
#include <stdexcept>

#include "game/strategy/HandRules.h"

FinalHands::FinalHands(const HandRules& rules, const std::vector<DealtClass>& allLooks)
    : look_(rules.WildRank()), classOfLook_(HandLook::kCount, -1) {
    const int levels = std::clamp(rules.LevelCount(), 1, kMaxLevels);
    for (const DealtClass& hand : allLooks) {
        std::int16_t& known = classOfLook_[static_cast<std::size_t>(look_.KeyOf(hand.cards))];
        if (known >= 0) continue;
        LevelWins wins{};
        for (int level = 1; level <= levels; ++level) wins[level - 1] = rules.BestWin(hand.cards, level);
        known = static_cast<std::int16_t>(ClassOfWins(wins));
    }
}

int FinalHands::ClassOfWins(const LevelWins& wins) {
    const auto found = std::find(winsOfClass_.begin(), winsOfClass_.end(), wins);
    if (found != winsOfClass_.end()) return static_cast<int>(found - winsOfClass_.begin());
    if (winsOfClass_.size() > UINT8_MAX) throw std::length_error("more pay classes than a byte holds");
    winsOfClass_.push_back(wins);
    return ClassCount() - 1;
}
