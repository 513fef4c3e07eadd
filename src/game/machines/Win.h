#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "game/cards/MyColor.h"
#include "game/poker/CardData.h"
#include "game/poker/Evaluator.h"
#include "game/poker/LevelDelegate.h"
#include "game/poker/WinType.h"

class MyCard;
class PayTable;

// A priced winning hand as the table shows it, and the table's way into the
// evaluator: the hand is scored under the controller's pay table, wild rank
// and rule chain, at its bet level and chosen bet. Without a controller or
// a pay table no hand wins.
class Win {
public:
    WinType winType = WinType::NONE;
    std::int64_t winCoins = 0;
    eng::Color winColor = MyColor::yellow;

    Win() = default;
    explicit Win(const poker::HandWin& win) : winType(win.type), winCoins(win.coins) {}

    // Lists every win of the five cards and keeps them as the controller's latest evaluation.
    static std::vector<Win> CheckWinUseCardData(std::span<const CardPtr> cardData);
    // The same for the cards the views show (each view's cardData).
    static std::vector<Win> CheckWin(std::span<MyCard* const> cards);
    // The best win of the latest evaluation: most coins, ties to the row listed first.
    static Win GetMaxWin(const PayTable& payTable);
    // The rules of the hands the table pays, in WinType order.
    static LevelDelegate GetDelegateByTable(const PayTable& payTable);
};
