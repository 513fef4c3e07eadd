#pragma once
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "game/cards/LevelScene.h"
#include "game/cards/PlayMode.h"
#include "game/strategy/ModeSimulator.h"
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
    // Whether For would answer at once.
    static bool IsReady(LevelScene game, int levelCount);
    static std::optional<double> BestPlayReturn(PayTable& table, LevelScene game, int level);
    // The multi modes' return under their own rules with `hands` hands in
    // play, after `moreRounds` more rounds of simulation: exact for a strike
    // ladder of a game without wild cards (no interval), else estimated.
    static std::optional<ReturnEstimate> ModeReturn(PayTable& table, LevelScene game, PlayMode mode, int hands,
                                                    int moreRounds);

private:
    struct Kept {
        LevelScene game = LevelScene::LoadScene;
        int levelCount = 0;
        std::unique_ptr<StrategyAnalyzer> analyzer;
        // Plays the kept analyzer's game; goes with it.
        std::unique_ptr<ModeSimulator> simulator;
        PlayMode simulated = PlayMode::NormalPlay;
        std::map<std::pair<LevelScene, int>, double> returns;
        std::map<LevelScene, double> fairStrikeReturns;
    };
    static Kept& kept();
};
