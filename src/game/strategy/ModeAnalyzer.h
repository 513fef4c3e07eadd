#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "game/poker/PlayMode.h"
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

    ModeAnalyzer(const StrategyAnalyzer& analyzer, PlayMode mode);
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
    // The variance of one round's return per credit bet; the ladder ignores the hands.
    double RoundVariance(int hands) const;
    // Level 0..3: what reaching the next level is worth, in credits of this level's pays.
    double StrikeGoOn(int level) const;
    // What holding `held` (bit i = card i as dealt) gives up against the best
    // hold for the round, in credits of one hand's bet: over all hands in
    // multi-hand; on strike level 0..3 with its multiplier, a pass found or not.
    double HoldCost(const FiveCodes& dealt, unsigned held, int hands, int strikeLevel, bool freePass) const;

private:
    enum class Stage { kPays, kWins, kPaySquares, kPasses, kDone };
    // Means over the deals of what one pass adds up, per hand count in multi-hand.
    struct PassSums {
        double value = 0;   // the best hold's value
        double square = 0;  // the mean square of the round's (multi-hand) or level's pay
        double pay = 0;     // the level's mean pay
        double win = 0;     // the level's chance to win
    };
    static constexpr std::size_t kHandCounts = kMultiPlayHandCounts.size();
    static constexpr int kFirstStrikePass = -1;  // the single hand's own return comes first

    void PassOverOneHand(const DealtClass& dealt);
    void EndPass();
    double PassChance(int level) const;

    const StrategyAnalyzer& analyzer_;
    PlayMode mode_;
    SetSums pays_;
    SetSums wins_;
    SetSums paySquares_;
    Stage stage_ = Stage::kPays;
    // The pass over the dealt hands in hand: multi-hand one; the ladder one
    // for the single hand's return (-1), then one per level from the top down.
    int strikePass_ = kFirstStrikePass;
    std::size_t next_ = 0;
    std::array<PassSums, kHandCounts> sums_{};
    std::array<double, kHandCounts> multiPlayReturns_{};
    std::array<double, kHandCounts> multiPlaySquares_{};
    PassSums singleHand_;  // the ladder's level played as the single hand
    // levelValue_[n], levelSquare_[n]: the mean and mean square of the winnings
    // from level n on, in credits, multipliers included.
    std::array<double, kStrikeLevels + 1> levelValue_{};
    std::array<double, kStrikeLevels + 1> levelSquare_{};
};
