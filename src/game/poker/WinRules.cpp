#include "game/poker/WinRules.h"

#include <algorithm>
#include <initializer_list>


namespace {

using namespace poker;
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

bool Listed(const FoundWins& found, WinType type) { return std::find(found.begin(), found.end(), type) != found.end(); }

// A hand counts only where the table pays it.
void Add(const HandFacts& facts, FoundWins& found, WinType type) {
    if (facts.rows.Contains(type)) found.push_back(type);
}

}  // namespace

namespace poker::rules {

bool WildStraight(const HandFacts& facts, FoundWins& found) {
    if (facts.map.Wilds() == 0) return false;
    if (AnyNatural(facts.map, [](CardType, int count) { return count > 1; })) return false;
    if (!NaturalSpanBelowFive(facts.map) && !WildsComplete(facts.map, kWheelRanks)) return false;
    const WinType kind = facts.isFlush ? STRAIGHT_FLUSH : STRAIGHT;
    if (!Listed(found, kind)) Add(facts, found, kind);
    return true;
}

// Wild cards fill the royal only for ranks no natural card holds: a wild jack
// of the jokers game is either the jack or another royal rank, never both.
void CheckRoyalFlush(const HandFacts& facts, FoundWins& found) {
    if (facts.rows.Contains(ROYAL_FLUSH_Wg_DEUCE) && facts.map.Wilds() == 0) return;
    if (!facts.isFlush || !WildsComplete(facts.map, kRoyalRanks)) return;
    Add(facts, found, facts.rows.Contains(ROYAL_FLUSH) ? ROYAL_FLUSH : ROYAL_FLUSH_Wg_DEUCE);
}

void CheckStraightFlush(const HandFacts& facts, FoundWins& found) {
    if (WildStraight(facts, found)) return;
    if (facts.isFlush && NaturalStraight(facts.map)) Add(facts, found, STRAIGHT_FLUSH);
}

void Check4OfAKind(const HandFacts& facts, FoundWins& found) {
    const int w = facts.map.Wilds();
    if (AnyNatural(facts.map, [w](CardType, int count) { return count + w >= 4; })) Add(facts, found, _4_OF_A_KIND);
}

// Threes are taken first, in hand order, each using the wild cards it needs
// (a natural four gives one back); a pair is then sought among the rest.
void CheckFullHouse(const HandFacts& facts, FoundWins& found) {
    int r = facts.map.Wilds();
    unsigned threes = 0;
    for (const RankCountMap::Entry& e : facts.map) {
        if (!facts.map.IsNatural(e.rank) || e.count + r < 3) continue;
        r -= 3 - e.count;
        threes |= RankBit(e.rank);
    }
    const bool pair = AnyNatural(
        facts.map, [&](CardType rank, int count) { return (count + r == 2 || count == 2) && !(threes & RankBit(rank)); });
    if (threes && pair) Add(facts, found, FULL_HOUSE);
}

void CheckFlush(const HandFacts& facts, FoundWins& found) {
    if (facts.isFlush) Add(facts, found, FLUSH);
}

void CheckStraight(const HandFacts& facts, FoundWins& found) {
    if (WildStraight(facts, found)) return;
    if (NaturalStraight(facts.map)) Add(facts, found, STRAIGHT);
}

void Check3OfAKind(const HandFacts& facts, FoundWins& found) {
    const int w = facts.map.Wilds();
    if (AnyNatural(facts.map, [w](CardType, int count) { return count + w >= 3; })) Add(facts, found, _3_OF_A_KIND);
}

// Each wild card completes at most one of the two pairs.
void CheckTwoPair(const HandFacts& facts, FoundWins& found) {
    const auto missing = [](int count) { return std::max(0, 2 - count); };
    for (auto p = facts.map.begin(); p != facts.map.end(); ++p) {
        if (!facts.map.IsNatural(p->rank)) continue;
        for (auto q = p + 1; q != facts.map.end(); ++q) {
            if (!facts.map.IsNatural(q->rank) || missing(p->count) + missing(q->count) > facts.map.Wilds()) continue;
            Add(facts, found, TWO_PAIR);
            return;
        }
    }
}

void CheckJacksOrBetter(const HandFacts& facts, FoundWins& found) {
    const int w = facts.map.Wilds();
    if (AnyNatural(facts.map, [w](CardType rank, int count) { return rank >= _J && count + w >= 2; }))
        Add(facts, found, JACKS_OR_BETTER);
}

void CheckKingsOrBetter(const HandFacts& facts, FoundWins& found) {
    const int w = facts.map.Wilds();
    if (AnyNatural(facts.map, [w](CardType rank, int count) { return rank >= _K && count + w >= 2; }))
        Add(facts, found, KINGS_OR_BETTER);
}

void Check5OfAKind(const HandFacts& facts, FoundWins& found) {
    const int w = facts.map.Wilds();
    if (AnyNatural(facts.map, [w](CardType, int count) { return count + w == 5; })) Add(facts, found, _5_Of_A_KIND);
}

void Check5ACES(const HandFacts& facts, FoundWins& found) {
    if (facts.map.Count(_A) + facts.map.Wilds() == 5) Add(facts, found, _5_ACES);
}

void Check4_Deuces(const HandFacts& facts, FoundWins& found) {
    if (facts.map.Wilds() == 4) Add(facts, found, _4_DEUCES);
}

void Check4_DeucesWithAce(const HandFacts& facts, FoundWins& found) {
    if (facts.map.Wilds() == 4 && facts.map.Contains(_A)) Add(facts, found, _4_DEUCES_WITH_ACE);
}

// Real suits: a wild card does not stand in for a suit here.
void CheckRoyalFlushNoDeuces(const HandFacts& facts, FoundWins& found) {
    const bool royalRanks =
        std::all_of(kRoyalRanks.begin(), kRoyalRanks.end(), [&](CardType r) { return facts.map.Contains(r); });
    if (!royalRanks) return;
    const int suit = facts.hand.front().suit;
    if (std::all_of(facts.hand.begin(), facts.hand.end(), [suit](const Card& c) { return c.suit == suit; }))
        Add(facts, found, ROYAL_FLUSH_NO_DEUCES);
}

void Check4_Aces(const HandFacts& facts, FoundWins& found) {
    if (NaturalFour(facts.map, _A, _A)) Add(facts, found, _4_ACES);
}

void Check4_2s3s4s(const HandFacts& facts, FoundWins& found) {
    if (NaturalFour(facts.map, _2, _4)) Add(facts, found, _4_2sd3sd4s);
}

void Check4_5sThruKings(const HandFacts& facts, FoundWins& found) {
    if (NaturalFour(facts.map, _5, _K)) Add(facts, found, _4_5s_THRU_KINGS);
}

void Check4_JsQsKs(const HandFacts& facts, FoundWins& found) {
    if (NaturalFour(facts.map, _J, _K)) Add(facts, found, _4_JsdQsdKs);
}

void Check4_2sThru10s(const HandFacts& facts, FoundWins& found) {
    if (NaturalFour(facts.map, _2, _10)) Add(facts, found, _4_2s_THRU_10s);
}

void Check4_AcesWithAny234(const HandFacts& facts, FoundWins& found) {
    const bool lowKicker = facts.map.Contains(_2) || facts.map.Contains(_3) || facts.map.Contains(_4);
    if (NaturalFour(facts.map, _A, _A) && lowKicker) Add(facts, found, _4_ACES_WITH_ANY_2d3d4);
}

// As the row reads: four 2s, 3s or 4s whose fifth card is an ace, 2, 3 or 4.
void Check4_2s3s4sWithAnyA234(const HandFacts& facts, FoundWins& found) {
    // The four may be aces, but the kicker is a 2, 3 or 4: four low cards with an ace do not count.
    const bool lowKicker = AnyNatural(facts.map, [](CardType rank, int count) { return count == 1 && InRange(rank, _2, _4); });
    const bool lowFour = NaturalFour(facts.map, _2, _4) || AnyNatural(facts.map, [](CardType rank, int count) { return rank == _A && count == 4; });
    if (lowFour && lowKicker) Add(facts, found, _4_2sd3sd4sd_Wg_ACEd2d3d4);
}

}  // namespace poker::rules
