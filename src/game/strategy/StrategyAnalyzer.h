#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/cards/WinPayMap.h"
#include "game/cards/WinType.h"
#include "game/strategy/CardCode.h"
#include "game/strategy/DealtClasses.h"

class FinalHands;
class HandRules;
class SubsetCounts;

// One way to play a dealt hand: the cards kept (bit i = card i of the hand
// as dealt) and the expected pay per credit bet of drawing to them.
struct HoldValue {
    unsigned held = 0;
    double ev = 0;

    // "10010": one digit per card in dealt order, 1 for a kept card.
    std::string MaskText() const;
};

struct RowOdds {
    WinType winType = WinType::NONE;
    double probability = 0;
    double contribution = 0;  // to the return, per credit bet
};

// The game played perfectly: every dealt hand held for the most expected pay.
struct PerfectPlay {
    double returnRate = 0;
    std::vector<RowOdds> rows;  // the table's rows, in table order
    double noneProbability = 0;
};

// Exact values of video poker play for one machine's rules, dealing fairly
// from 52 cards: what every hold of a hand is worth, and the return of
// perfect play. The tables are built once, from the rules' own verdicts.
class StrategyAnalyzer {
public:
    explicit StrategyAnalyzer(const HandRules& rules);
    ~StrategyAnalyzer();
    StrategyAnalyzer(const StrategyAnalyzer&) = delete;
    StrategyAnalyzer& operator=(const StrategyAnalyzer&) = delete;

    int LevelCount() const { return levels_; }
    // The 32 holds of five distinct cards, best first, equal values in mask-text order.
    std::vector<HoldValue> HoldValues(const FiveCodes& dealt, int level) const;
    PerfectPlay Solve(int level) const;
    // The win the analyzer counts for five final cards, and what it pays in credits.
    WinType FinalWin(const FiveCodes& hand, int level) const;
    std::int64_t FinalPay(const FiveCodes& hand, int level) const;

private:
    std::vector<std::int64_t> PayOfClass(int level) const;

    WinPayMap table_;
    int levels_ = 1;
    const std::vector<DealtClass>& dealtClasses_;
    std::unique_ptr<FinalHands> hands_;
    std::unique_ptr<SubsetCounts> counts_;
};
