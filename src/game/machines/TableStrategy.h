#pragma once
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Object.h"
#include "game/poker/LevelScene.h"
#include "game/poker/PlayMode.h"
#include "game/strategy/ModeSimulator.h"

class ModeAnalyzer;
class PayTable;
class StrategyAnalyzer;
class EvaluatorRules;
class WorkBudget;

// The return a multi mode states: exact, or estimated by simulation.
struct ModeReturnFigure {
    bool exact = false;
    ReturnEstimate estimate;  // for an exact figure, only its mean
};

// Exact play values of the game on the table, from its pay table's own rules
// through the evaluator, worked out a slice of each frame from the moment the
// game opens, so no frame waits for them: first the analyzer's tables (what
// HINT and the statistics need), then in the multi modes their own returns,
// exact for a game without a wild rank and simulated for one with. The
// analyzer of the latest game opened is kept; the returns of every game.
class TableStrategy {
public:
    // The most a frame gives the work, and the most of it the simulation takes.
    static constexpr std::chrono::microseconds kSlice{2000};
    static constexpr std::chrono::microseconds kSimulationSlice{1000};

    // A game opens on the pay table of its mode: its work starts at the next slice.
    static void Prepare(PayTable& table, LevelScene game, PlayMode mode);
    // One frame's share of the work of the game prepared last.
    static void Work(const WorkBudget& budget);
    // The built analyzer of a game, or nothing while it is still being built
    // (or the game is not the one prepared). levelCount: 5 on the single-hand
    // table, 1 in the multi modes.
    static const StrategyAnalyzer* Ready(LevelScene game, int levelCount);
    // The worked-out multi-mode values of a game, or nothing while they are being worked out.
    static const ModeAnalyzer* ModeReady(LevelScene game, PlayMode mode);
    // The return of a multi mode with `hands` hands in play (the ladder ignores
    // them), or nothing while it is being worked out.
    static std::optional<ModeReturnFigure> ModeReturn(LevelScene game, PlayMode mode, int hands);

private:
    struct Kept;
    static Kept& kept();
    static bool BuildAnalyzer(Kept& k, const WorkBudget& budget);
    static bool WorkModeReturns(Kept& k, const WorkBudget& budget);
    static void Simulate(Kept& k);
    static void Forget(Kept& k);
};
