#include "game/machines/Win.h"

#include <algorithm>
#include <array>

#include "game/machines/MachineCtrl.h"
#include "game/machines/MyCard.h"
#include "game/machines/PayTable.h"
#include "game/cards/RankCountMap.h"

std::vector<Win> Win::listWins;
std::vector<CardPtr> Win::checkCards;

namespace {

// Rule of each WinType, by value; the wild royal shares the royal's rule.
constexpr std::array<LevelRule, 24> kRuleOfType{
    nullptr,
    &Win::CheckRoyalFlush,
    &Win::CheckStraightFlush,
    &Win::Check4OfAKind,
    &Win::CheckFullHouse,
    &Win::CheckFlush,
    &Win::CheckStraight,
    &Win::Check3OfAKind,
    &Win::CheckTwoPair,
    &Win::CheckJacksOrBetter,
    &Win::Check4_Aces,
    &Win::Check4_2s3s4s,
    &Win::Check4_5sThruKings,
    &Win::Check4_JsQsKs,
    &Win::Check4_2sThru10s,
    &Win::Check4_AcesWithAny234,
    &Win::Check4_2s3s4sWithAnyA234,
    &Win::CheckRoyalFlushNoDeuces,
    &Win::Check4_Deuces,
    &Win::CheckRoyalFlush,
    &Win::Check5OfAKind,
    &Win::CheckKingsOrBetter,
    &Win::Check4_DeucesWithAce,
    &Win::Check5ACES,
};

// Wild cards fit any suit: the natural cards must all share the suit of the last of them.
bool IsFlush(std::span<const CardPtr> cards, CardType wildType) {
    int referenceSuit = 0;
    for (const CardPtr& card : cards)
        if (card->cardType != wildType) referenceSuit = card->cardTypeOf4;
    return std::all_of(cards.begin(), cards.end(), [&](const CardPtr& card) {
        return card->cardType == wildType || card->cardTypeOf4 == referenceSuit;
    });
}

RankCountMap CountRanks(std::span<const CardPtr> cards, CardType wildType) {
    RankCountMap map(wildType);
    for (const CardPtr& card : cards) map.Add(card->cardType);
    return map;
}

}  // namespace

const std::vector<Win>& Win::CheckWinUseCardData(std::span<const CardPtr> cardData) {
    listWins.clear();
    checkCards.assign(cardData.begin(), cardData.end());
    const MachineCtrl* ctrl = MachineCtrl::instance().get();
    if (!ctrl || !ctrl->payTable) return listWins;
    const RankCountMap map = CountRanks(cardData, ctrl->wildType);
    const bool isFlush = IsFlush(cardData, ctrl->wildType);
    for (LevelRule rule : ctrl->del_checkWin) rule(map, isFlush, *ctrl->payTable);
    return listWins;
}

const std::vector<Win>& Win::CheckWin(std::span<MyCard* const> cards) {
    std::vector<CardPtr> shown;
    for (const MyCard* card : cards) {
        if (!card->cardData) {  // a view not dealt yet shows no hand
            listWins.clear();
            return listWins;
        }
        shown.push_back(card->cardData);
    }
    return CheckWinUseCardData(shown);
}

void Win::AddWinToWinList(WinType winType, const PayTable& payTable) {
    const MachineCtrl* ctrl = MachineCtrl::instance().get();
    const PayRow* pays = payTable.dicWin.Find(winType);
    if (!ctrl || !pays) return;
    const auto column = static_cast<std::size_t>(std::clamp(ctrl->curBetId, 1, 5) - 1);
    Win win;
    win.winType = winType;
    win.winCoins = (*pays)[column] * ctrl->ChooseBet();
    listWins.push_back(win);
}

Win Win::GetMaxWin(const PayTable& payTable) {
    const Win* best = nullptr;
    for (const Win& win : listWins)
        if (win.winCoins >= (best ? best->winCoins : 0)) best = &win;
    if (!best) return Win{};
    for (const auto& row : payTable.dicWin)
        for (const Win& win : listWins)
            if (win.winCoins == best->winCoins && win.winType == row.first) return win;
    return *best;
}

LevelDelegate Win::GetDelegateByTable(const PayTable& payTable) {
    LevelDelegate chain;
    for (std::size_t type = 1; type < kRuleOfType.size(); ++type)
        if (payTable.dicWin.Contains(static_cast<WinType>(type))) chain.push_back(kRuleOfType[type]);
    return chain;
}
