#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "game/cards/CardData.h"
#include "game/cards/LevelDelegate.h"
#include "game/cards/MyColor.h"
#include "game/cards/WinType.h"

class MyCard;
class PayTable;
class RankCountMap;

// A priced winning hand, and the evaluator that finds them. The evaluator
// runs the machine controller's rule chain over its pay table at its bet.
class Win {
public:
    WinType winType = WinType::NONE;
    std::int64_t winCoins = 0;
    eng::Color winColor = MyColor::yellow;

    // The wins of the latest evaluation; the next evaluation clears it.
    static std::vector<Win> listWins;
    // The hand of the latest evaluation.
    static std::vector<CardPtr> checkCards;

    // Lists every win of the five cards; returns listWins itself, so copy it to keep it.
    static const std::vector<Win>& CheckWinUseCardData(std::span<const CardPtr> cardData);
    // The same for the cards the views show (each view's cardData).
    static const std::vector<Win>& CheckWin(std::span<MyCard* const> cards);
    // The best win of the latest evaluation: most coins, ties to the row listed first.
    static Win GetMaxWin(const PayTable& payTable);
    // The rules of the hands the table pays, in WinType order.
    static LevelDelegate GetDelegateByTable(const PayTable& payTable);
    static void AddWinToWinList(WinType winType, const PayTable& payTable);
    // The straight made with wild cards; lists it (once) as a straight flush
    // or a straight and tells whether there is one.
    static bool WildStraight(const RankCountMap& map, bool isFlush, const PayTable& payTable);

    static void CheckRoyalFlush(const RankCountMap& map, bool isFlush, const PayTable& payTable);
    static void CheckStraightFlush(const RankCountMap& map, bool isFlush, const PayTable& payTable);
    static void Check4OfAKind(const RankCountMap& map, bool isFlush, const PayTable& payTable);
    static void CheckFullHouse(const RankCountMap& map, bool isFlush, const PayTable& payTable);
    static void CheckFlush(const RankCountMap& map, bool isFlush, const PayTable& payTable);
    static void CheckStraight(const RankCountMap& map, bool isFlush, const PayTable& payTable);
    static void Check3OfAKind(const RankCountMap& map, bool isFlush, const PayTable& payTable);
    static void CheckTwoPair(const RankCountMap& map, bool isFlush, const PayTable& payTable);
    static void CheckJacksOrBetter(const RankCountMap& map, bool isFlush, const PayTable& payTable);
    static void Check4_Aces(const RankCountMap& map, bool isFlush, const PayTable& payTable);
    static void Check4_2s3s4s(const RankCountMap& map, bool isFlush, const PayTable& payTable);
    static void Check4_5sThruKings(const RankCountMap& map, bool isFlush, const PayTable& payTable);
    static void Check4_JsQsKs(const RankCountMap& map, bool isFlush, const PayTable& payTable);
    static void Check4_2sThru10s(const RankCountMap& map, bool isFlush, const PayTable& payTable);
    static void Check4_AcesWithAny234(const RankCountMap& map, bool isFlush, const PayTable& payTable);
    static void Check4_2s3s4sWithAnyA234(const RankCountMap& map, bool isFlush, const PayTable& payTable);
    static void CheckRoyalFlushNoDeuces(const RankCountMap& map, bool isFlush, const PayTable& payTable);
    static void Check4_Deuces(const RankCountMap& map, bool isFlush, const PayTable& payTable);
    static void Check5OfAKind(const RankCountMap& map, bool isFlush, const PayTable& payTable);
    static void CheckKingsOrBetter(const RankCountMap& map, bool isFlush, const PayTable& payTable);
    static void Check4_DeucesWithAce(const RankCountMap& map, bool isFlush, const PayTable& payTable);
    static void Check5ACES(const RankCountMap& map, bool isFlush, const PayTable& payTable);
};
