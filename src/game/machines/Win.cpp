/*
 * Runs the evaluator with the controller's settings and keeps the result in its listWins.
 * GetMaxWin evaluates nothing itself: it picks from that list, so a check has to come before it.
 */
#include "game/machines/Win.h"

#include "game/machines/MachineCtrl.h"
#include "game/machines/MyCard.h"
#include "game/machines/PayTable.h"

std::vector<Win> Win::CheckWinUseCardData(std::span<const CardPtr> cardData) {
    MachineCtrl* ctrl = MachineCtrl::instance().get();
    if (!ctrl) return {};
    // Cleared before the checks below, so a missing table or an unusable hand leaves no earlier
    // wins for GetMaxWin.
    ctrl->listWins.clear();
    poker::Hand hand;
    if (!ctrl->payTable || !poker::HandOf(cardData, hand)) return {};
    const WinPayMap& rows = ctrl->payTable->dicWin;
    const poker::FoundWins found = poker::FindWins(hand, rows, ctrl->wildType, ctrl->del_checkWin);
    for (const poker::HandWin& win : poker::PriceWins(found, rows, ctrl->CurBet())) ctrl->listWins.emplace_back(win);
    return ctrl->listWins;
}

std::vector<Win> Win::CheckWin(std::span<MyCard* const> cards) {
    std::vector<CardPtr> shown;
    for (const MyCard* card : cards) shown.push_back(card->cardData);
    return CheckWinUseCardData(shown);
}

Win Win::GetMaxWin(const PayTable& payTable) {
    const MachineCtrl* ctrl = MachineCtrl::instance().get();
    if (!ctrl) return {};
    poker::HandWins wins;
    // These coins date from the check; a bet changed since then does not reprice them.
    for (const Win& win : ctrl->listWins) wins.push_back({win.winType, win.winCoins});
    return Win(poker::BestWin(wins, payTable.dicWin));
}

LevelDelegate Win::GetDelegateByTable(const PayTable& payTable) { return poker::RuleChainFor(payTable.dicWin); }
