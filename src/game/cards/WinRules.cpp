// The hand rules of Win. Wild cards are counted under their own rank; a rule
// that asks for a natural rank skips the wild rank.
#include <algorithm>
#include <initializer_list>

#include "game/machines/PayTable.h"
#include "game/cards/RankCountMap.h"
#include "game/machines/Win.h"

namespace {

using enum WinType;
using enum CardType;

constexpr std::initializer_list<CardType> kRoyalRanks{_10, _J, _Q, _K, _A};
constexpr std::initializer_list<CardType> kWheelRanks{_A, _2, _3, _4, _5};

unsigned RankBit(CardType rank) { return 1u << (static_cast<int>(rank) + 1); }

bool InRange(CardType rank, CardType low, CardType high) { return rank >= low && rank <= high; }

template <class Pred>
bool AnyNatural(const RankCountMap& map, Pred pred) {
    return std::any_of(map.begin(), map.end(),
                       [&](const RankCountMap::Entry& e) { return map.IsNatural(e.rank) && pred(e.rank, e.count); });
}

// Exactly four natural cards of one rank from low to high.
bool NaturalFour(const RankCountMap& map, CardType low, CardType high) {
    return AnyNatural(map, [&](CardType rank, int count) { return count == 4 && InRange(rank, low, high); });
}

// The wild cards can stand in for every one of these ranks that no natural card holds.
bool WildsComplete(const RankCountMap& map, std::initializer_list<CardType> ranks) {
    const auto missing = std::count_if(ranks.begin(), ranks.end(),
                                       [&](CardType rank) { return !map.IsNatural(rank) || !map.Contains(rank); });
    return missing <= map.Wilds();
}

// Five different ranks in a row, ace high or low, every card standing for itself.
bool NaturalStraight(const RankCountMap& map) {
    if (std::any_of(map.begin(), map.end(), [](const RankCountMap::Entry& e) { return e.count > 1; })) return false;
    const auto [low, high] =
        std::minmax_element(map.begin(), map.end(),
                            [](const RankCountMap::Entry& a, const RankCountMap::Entry& b) { return a.rank < b.rank; });
    if (low == map.end()) return false;
    const bool wheel = std::all_of(kWheelRanks.begin(), kWheelRanks.end(), [&](CardType r) { return map.Contains(r); });
    return static_cast<int>(high->rank) - static_cast<int>(low->rank) == 4 || wheel;
}

// The natural ranks lie within five consecutive ranks.
bool NaturalSpanBelowFive(const RankCountMap& map) {
    int low = 99, high = -99;
    for (const RankCountMap::Entry& e : map) {
        if (!map.IsNatural(e.rank)) continue;
        low = std::min(low, static_cast<int>(e.rank));
        high = std::max(high, static_cast<int>(e.rank));
    }
    return high >= low && high - low < 5;
}

bool Listed(WinType type) {
    return std::any_of(Win::listWins.begin(), Win::listWins.end(), [type](const Win& w) { return w.winType == type; });
}

}  // namespace

bool Win::WildStraight(const RankCountMap& map, bool isFlush, const PayTable& payTable) {
    if (map.Wilds() == 0) return false;
    if (AnyNatural(map, [](CardType, int count) { return count > 1; })) return false;
    if (!NaturalSpanBelowFive(map) && !WildsComplete(map, kWheelRanks)) return false;
    const WinType kind = isFlush ? STRAIGHT_FLUSH : STRAIGHT;
    if (!Listed(kind)) AddWinToWinList(kind, payTable);
    return true;
}

// Wild cards fill the royal only for ranks no natural card holds: a wild jack
// of the jokers game is either the jack or another royal rank, never both.
void Win::CheckRoyalFlush(const RankCountMap& map, bool isFlush, const PayTable& payTable) {
    if (payTable.dicWin.Contains(ROYAL_FLUSH_Wg_DEUCE) && map.Wilds() == 0) return;
    if (!isFlush || !WildsComplete(map, kRoyalRanks)) return;
    AddWinToWinList(payTable.dicWin.Contains(ROYAL_FLUSH) ? ROYAL_FLUSH : ROYAL_FLUSH_Wg_DEUCE, payTable);
}

void Win::CheckStraightFlush(const RankCountMap& map, bool isFlush, const PayTable& payTable) {
    if (WildStraight(map, isFlush, payTable)) return;
    if (isFlush && NaturalStraight(map)) AddWinToWinList(STRAIGHT_FLUSH, payTable);
}

void Win::Check4OfAKind(const RankCountMap& map, bool, const PayTable& payTable) {
    const int w = map.Wilds();
    if (AnyNatural(map, [w](CardType, int count) { return count + w >= 4; })) AddWinToWinList(_4_OF_A_KIND, payTable);
}

// Threes are taken first, in hand order, each using the wild cards it needs
// (a natural four gives one back); a pair is then sought among the rest.
void Win::CheckFullHouse(const RankCountMap& map, bool, const PayTable& payTable) {
    int r = map.Wilds();
    unsigned threes = 0;
    for (const RankCountMap::Entry& e : map) {
        if (!map.IsNatural(e.rank) || e.count + r < 3) continue;
        r -= 3 - e.count;
        threes |= RankBit(e.rank);
    }
    const bool pair = AnyNatural(
        map, [&](CardType rank, int count) { return (count + r == 2 || count == 2) && !(threes & RankBit(rank)); });
    if (threes && pair) AddWinToWinList(FULL_HOUSE, payTable);
}

void Win::CheckFlush(const RankCountMap&, bool isFlush, const PayTable& payTable) {
    if (isFlush) AddWinToWinList(FLUSH, payTable);
}

void Win::CheckStraight(const RankCountMap& map, bool isFlush, const PayTable& payTable) {
    if (WildStraight(map, isFlush, payTable)) return;
    if (NaturalStraight(map)) AddWinToWinList(STRAIGHT, payTable);
}

void Win::Check3OfAKind(const RankCountMap& map, bool, const PayTable& payTable) {
    const int w = map.Wilds();
    if (AnyNatural(map, [w](CardType, int count) { return count + w >= 3; })) AddWinToWinList(_3_OF_A_KIND, payTable);
}

// Each wild card completes at most one of the two pairs.
void Win::CheckTwoPair(const RankCountMap& map, bool, const PayTable& payTable) {
    const auto missing = [](int count) { return std::max(0, 2 - count); };
    for (auto p = map.begin(); p != map.end(); ++p) {
        if (!map.IsNatural(p->rank)) continue;
        for (auto q = p + 1; q != map.end(); ++q) {
            if (!map.IsNatural(q->rank) || missing(p->count) + missing(q->count) > map.Wilds()) continue;
            AddWinToWinList(TWO_PAIR, payTable);
            return;
        }
    }
}

void Win::CheckJacksOrBetter(const RankCountMap& map, bool, const PayTable& payTable) {
    const int w = map.Wilds();
    if (AnyNatural(map, [w](CardType rank, int count) { return rank >= _J && count + w >= 2; }))
        AddWinToWinList(JACKS_OR_BETTER, payTable);
}

void Win::CheckKingsOrBetter(const RankCountMap& map, bool, const PayTable& payTable) {
    const int w = map.Wilds();
    if (AnyNatural(map, [w](CardType rank, int count) { return rank >= _K && count + w >= 2; }))
        AddWinToWinList(KINGS_OR_BETTER, payTable);
}

void Win::Check5OfAKind(const RankCountMap& map, bool, const PayTable& payTable) {
    const int w = map.Wilds();
    if (AnyNatural(map, [w](CardType, int count) { return count + w == 5; })) AddWinToWinList(_5_Of_A_KIND, payTable);
}

void Win::Check5ACES(const RankCountMap& map, bool, const PayTable& payTable) {
    if (map.Count(_A) + map.Wilds() == 5) AddWinToWinList(_5_ACES, payTable);
}

void Win::Check4_Deuces(const RankCountMap& map, bool, const PayTable& payTable) {
    if (map.Wilds() == 4) AddWinToWinList(_4_DEUCES, payTable);
}

void Win::Check4_DeucesWithAce(const RankCountMap& map, bool, const PayTable& payTable) {
    if (map.Wilds() == 4 && map.Contains(_A)) AddWinToWinList(_4_DEUCES_WITH_ACE, payTable);
}

// Real suits: a wild card does not stand in for a suit here.
void Win::CheckRoyalFlushNoDeuces(const RankCountMap& map, bool, const PayTable& payTable) {
    const bool royalRanks =
        std::all_of(kRoyalRanks.begin(), kRoyalRanks.end(), [&](CardType r) { return map.Contains(r); });
    if (!royalRanks || checkCards.empty()) return;
    const int suit = checkCards.front()->cardTypeOf4;
    if (std::all_of(checkCards.begin(), checkCards.end(), [suit](const CardPtr& c) { return c->cardTypeOf4 == suit; }))
        AddWinToWinList(ROYAL_FLUSH_NO_DEUCES, payTable);
}

void Win::Check4_Aces(const RankCountMap& map, bool, const PayTable& payTable) {
    if (NaturalFour(map, _A, _A)) AddWinToWinList(_4_ACES, payTable);
}

void Win::Check4_2s3s4s(const RankCountMap& map, bool, const PayTable& payTable) {
    if (NaturalFour(map, _2, _4)) AddWinToWinList(_4_2sd3sd4s, payTable);
}

void Win::Check4_5sThruKings(const RankCountMap& map, bool, const PayTable& payTable) {
    if (NaturalFour(map, _5, _K)) AddWinToWinList(_4_5s_THRU_KINGS, payTable);
}

void Win::Check4_JsQsKs(const RankCountMap& map, bool, const PayTable& payTable) {
    if (NaturalFour(map, _J, _K)) AddWinToWinList(_4_JsdQsdKs, payTable);
}

void Win::Check4_2sThru10s(const RankCountMap& map, bool, const PayTable& payTable) {
    if (NaturalFour(map, _2, _10)) AddWinToWinList(_4_2s_THRU_10s, payTable);
}

void Win::Check4_AcesWithAny234(const RankCountMap& map, bool, const PayTable& payTable) {
    const bool lowKicker = map.Contains(_2) || map.Contains(_3) || map.Contains(_4);
    if (NaturalFour(map, _A, _A) && lowKicker) AddWinToWinList(_4_ACES_WITH_ANY_2d3d4, payTable);
}

// As the row reads: four 2s, 3s or 4s whose fifth card is an ace, 2, 3 or 4.
void Win::Check4_2s3s4sWithAnyA234(const RankCountMap& map, bool, const PayTable& payTable) {
    // The four may be aces, but the kicker is a 2, 3 or 4: four low cards with an ace do not count.
    const bool lowKicker = AnyNatural(map, [](CardType rank, int count) { return count == 1 && InRange(rank, _2, _4); });
    const bool lowFour = NaturalFour(map, _2, _4) || AnyNatural(map, [](CardType rank, int count) { return rank == _A && count == 4; });
    if (lowFour && lowKicker) AddWinToWinList(_4_2sd3sd4sd_Wg_ACEd2d3d4, payTable);
}
