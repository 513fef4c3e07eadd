#pragma once
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "game/cards/LevelScene.h"
#include "game/strategy/StrategyAnalyzer.h"

class PayTable;

// Exact play values of the game a pay table has loaded, from the table's own
// rules through the evaluator. The analyzer of the latest game asked about
// is kept; returns of perfect play are kept for every game and level.
class TableStrategy {
public:
    // levelCount: 5 on the single-hand table; the multi modes pay level 1 only.
    // Nothing without a machine controller.
    static const StrategyAnalyzer* For(PayTable& table, LevelScene game, int levelCount);
    static std::optional<double> BestPlayReturn(PayTable& table, LevelScene game, int level);

private:
    struct Kept {
        LevelScene game = LevelScene::LoadScene;
        int levelCount = 0;
        std::unique_ptr<StrategyAnalyzer> analyzer;
        std::map<std::pair<LevelScene, int>, double> returns;
    };
    static Kept& kept();
};
