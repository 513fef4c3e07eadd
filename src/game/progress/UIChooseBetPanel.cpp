#include "game/progress/UIChooseBetPanel.h"

#include <algorithm>

eng::Ref<UIChooseBetPanel> UIChooseBetPanel::instance;

void UIChooseBetPanel::Awake() { instance = this; }

void UIChooseBetPanel::OnDestroy() {
    if (instance == this) instance = nullptr;
}

int UIChooseBetPanel::CurBetIndex() const {
    const auto it = std::find(betData.begin(), betData.end(), chooseBet);
    return it == betData.end() ? -1 : static_cast<int>(it - betData.begin());
}

std::int64_t UIChooseBetPanel::GetNextBet(int offsetIndex) const {
    if (betData.empty()) return chooseBet;
    const int top = static_cast<int>(betData.size()) - 1;
    return betData[static_cast<std::size_t>(std::clamp(CurBetIndex() + offsetIndex, 0, top))];
}

bool UIChooseBetPanel::CheckMaxBet() const { return !playerBetList.empty() && chooseBet == playerBetList.back(); }

int UIChooseBetPanel::GetCurBetDisToMaxBet() const {
    return static_cast<int>(playerBetList.size()) - CurBetIndex() - 1;
}

void UIChooseBetPanel::UpdatePlayerBetList(int playerLevel) {
    const auto unlocked =
        static_cast<std::size_t>(std::min(UnlockedRungCount(playerLevel), static_cast<int>(betData.size())));
    playerBetList.assign(betData.begin(), betData.begin() + static_cast<std::ptrdiff_t>(unlocked));
}

int UIChooseBetPanel::UnlockedRungCount(int playerLevel) {
    // Single precision, truncated, as the level rules have it.
    const int rungs = static_cast<int>(static_cast<float>(playerLevel) * 0.25f) + 1;
    return std::clamp(rungs, 0, static_cast<int>(kBetLadder.size()));
}
