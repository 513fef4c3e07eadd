#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "game/cards/PlayMode.h"
#include "game/strategy/DealtClasses.h"
#include "game/strategy/SetSums.h"

class StrategyAnalyzer;
class WorkBudget;

// The multi modes played with the best hold for the whole round (ModeHolds),
// every card dealt fairly: exact for a game without a wild rank, and for a
// game with one the values its simulation holds by. Worked out a slice at a
// time from a built analyzer, at bet level 1, the only level these machines
// pay:
// - multi-hand: the return at each hand count offered;
// - strike ladder: four levels paying x1, x2, x4, x8, a win moving play up,
//   and on each of the first three levels a free pass (2.5 chances in 100 per
//   card dealt) that moves play up whatever the hand; the return, and what
//   reaching each next level is worth.
class ModeAnalyzer {
public:
    static constexpr int kStrikeLevels = 4;
    static constexpr double kFreePassPercent = 2.5;

    // worksReturns false: only the pay and win sums (a simulated multi-hand game needs no more).
    ModeAnalyzer(const StrategyAnalyzer& analyzer, PlayMode mode, bool worksReturns);
    ~ModeAnalyzer();
    ModeAnalyzer(const ModeAnalyzer&) = delete;
    ModeAnalyzer& operator=(const ModeAnalyzer&) = delete;

    // Works until the budget is spent; true once done.
    bool Work(const WorkBudget& budget);
    bool IsDone() const { return stage_ == Stage::kDone; }

    const StrategyAnalyzer& Analyzer() const { return analyzer_; }
    const SetSums& Pays() const { return pays_; }
    const SetSums& Wins() const { return wins_; }
    // Per credit bet; multi-hand at a hand count offered.
    double MultiPlayReturn(int hands) const;
    double StrikeReturn() const { return levelValue_[0] / kStrikeLevels; }
    // Level 0..3: what reaching the next level is worth, in credits of this level's pays.
    double StrikeGoOn(int level) const;

private:
    enum class Stage { kPays, kWins, kPasses, kDone };
    static constexpr std::size_t kHandCounts = kMultiPlayHandCounts.size();
    static constexpr int kFirstStrikePass = -1;  // the single hand's own return comes first

    void PassOverOneHand(const DealtClass& dealt);
    void EndPass();
    double PassChance(int level) const;

    const StrategyAnalyzer& analyzer_;
    PlayMode mode_;
    bool worksReturns_;
    SetSums pays_;
    SetSums wins_;
    Stage stage_ = Stage::kPays;
    // The pass over the dealt hands in hand: multi-hand one; the ladder one
    // for the single hand's return (-1), then one per level from the top down.
    int strikePass_ = kFirstStrikePass;
    std::size_t next_ = 0;
    std::array<double, kHandCounts> sums_{};
    std::array<double, kHandCounts> multiPlayReturns_{};
    double singleHand_ = 0;
    // levelValue_[n]: the expected winnings from level n on, in credits, multipliers included.
    std::array<double, kStrikeLevels + 1> levelValue_{};
};
