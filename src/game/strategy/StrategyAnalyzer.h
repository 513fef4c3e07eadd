#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/poker/WinPayMap.h"
#include "game/poker/WinType.h"
#include "game/strategy/CardCode.h"
#include "game/strategy/DealtClasses.h"

class FinalHands;
class HandRules;
class SubsetCounts;
class WorkBudget;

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
// perfect play. The tables are built once, from the rules' own verdicts,
// either at once or a slice at a time; nothing but Build and IsBuilt may be
// asked before they are.
class StrategyAnalyzer {
public:
    enum class Later { kBuild };

    // Builds the tables at once.
    explicit StrategyAnalyzer(const HandRules& rules);
    // Builds nothing yet; the rules must outlive the building.
    StrategyAnalyzer(const HandRules& rules, Later);
    ~StrategyAnalyzer();
    StrategyAnalyzer(const StrategyAnalyzer&) = delete;
    StrategyAnalyzer& operator=(const StrategyAnalyzer&) = delete;

    // Builds until the budget is spent; true once the tables are whole.
    bool Build(const WorkBudget& budget);
    bool IsBuilt() const { return counts_ && !rules_; }

    int LevelCount() const { return levels_; }
    const FinalHands& Hands() const { return *hands_; }
    const SubsetCounts& Counts() const { return *counts_; }
    const std::vector<DealtClass>& DealtClasses() const { return dealtClasses_; }
    // Credits each pay class pays at a level.
    std::vector<std::int64_t> PayOfClass(int level) const;
    // The 32 holds of five distinct cards, best first, equal values in mask-text order.
    std::vector<HoldValue> HoldValues(const FiveCodes& dealt, int level) const;
    PerfectPlay Solve(int level) const;
    // The win the analyzer counts for five final cards, and what it pays in credits.
    WinType FinalWin(const FiveCodes& hand, int level) const;
    std::int64_t FinalPay(const FiveCodes& hand, int level) const;

private:
    const HandRules* rules_;  // while the tables are being built
    WinPayMap table_;
    int levels_ = 1;
    const std::vector<DealtClass>& dealtClasses_;
    std::unique_ptr<FinalHands> hands_;
    std::unique_ptr<SubsetCounts> counts_;
};
