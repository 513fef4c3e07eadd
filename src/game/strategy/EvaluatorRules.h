#pragma once
#include "game/poker/Evaluator.h"
#include "game/strategy/HandRules.h"

// A machine's rules straight from the evaluator: one evaluation lists the
// hands five cards make, and each bet level takes the best of them as the
// machine prices them at that level.
class EvaluatorRules : public HandRules {
public:
    // levelCount: 5 for the single-hand machine; the multi modes pay level 1 only.
    EvaluatorRules(WinPayMap table, CardType wild, int levelCount);

    const WinPayMap& Table() const override { return evaluator_.Rows(); }
    CardType WildRank() const override { return evaluator_.Wild(); }
    int LevelCount() const override { return levelCount_; }
    LevelWins BestWins(const FiveCodes& hand) const override;

private:
    poker::Evaluator evaluator_;
    int levelCount_;
};
