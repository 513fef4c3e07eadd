/*
 * Answers questions about returns from the cheapest source first: written values, then remembered
 * results, then the analyzer, then simulation. All state lives in one static Kept, shared by all
 * callers. It holds a single analyzer, keyed by game and level count, so BestPlayReturn with five
 * levels and ModeReturn with one replace each other's when both need it.
 */
#include "game/machines/TableStrategy.h"

#include "game/cards/BestPlayReturns.h"
#include "game/cards/MachineCtrl.h"
#include "game/cards/PayTable.h"
#include "game/machines/TableRules.h"

namespace {
constexpr int kTableLevels = 5;
constexpr int kModeLevels = 1;
constexpr std::uint64_t kSimulationSeed = 20261224;
}

TableStrategy::Kept& TableStrategy::kept() {
    static Kept kept;
    return kept;
}

const StrategyAnalyzer* TableStrategy::For(PayTable& table, LevelScene game, int levelCount) {
    MachineCtrl* ctrl = MachineCtrl::instance.get();
    if (!ctrl) return nullptr;
    Kept& k = kept();
    if (!k.analyzer || k.game != game || k.levelCount != levelCount) {
        // The simulator was built on the old analyzer, so it has to go before that analyzer does.
        k.simulator.reset();
        k.analyzer.reset();  // one analyzer's tables at a time
        const TableRules rules(*ctrl, table, levelCount);
        k.analyzer = std::make_unique<StrategyAnalyzer>(rules);
        k.game = game;
        k.levelCount = levelCount;
    }
    return k.analyzer.get();
}

bool TableStrategy::IsReady(LevelScene game, int levelCount) {
    const Kept& k = kept();
    return k.analyzer && k.game == game && k.levelCount == levelCount;
}

std::optional<double> TableStrategy::BestPlayReturn(PayTable& table, LevelScene game, int level) {
    if (const auto written = BestPlayReturns::Of(game, level)) return written;
    Kept& k = kept();
    const auto known = k.returns.find({game, level});
    if (known != k.returns.end()) return known->second;
    const StrategyAnalyzer* analyzer = For(table, game, kTableLevels);
    if (!analyzer) return std::nullopt;
    return k.returns[{game, level}] = analyzer->Solve(level).returnRate;
}

std::optional<ReturnEstimate> TableStrategy::ModeReturn(PayTable& table, LevelScene game, PlayMode mode, int hands,
                                                       int moreRounds) {
    Kept& k = kept();
    // Checked before For, so a known ladder return does not cost a rebuilt analyzer.
    if (const auto known = k.fairStrikeReturns.find(game); mode == PlayMode::MultiStrike && known != k.fairStrikeReturns.end())
        return ReturnEstimate{known->second, 0, 0};
    const StrategyAnalyzer* analyzer = For(table, game, kModeLevels);
    if (!analyzer) return std::nullopt;
    const CardType wild = MachineCtrl::instance->wildType;
    if (mode == PlayMode::MultiStrike && wild == CardType::None) {
        const PerfectPlay level = analyzer->Solve(kModeLevels);
        // The second argument is the chance that a hand wins something: a noneProbability of 0.55
        // passes 0.45.
        const double exact = ModeSimulator::FairStrikeReturn(level.returnRate, 1 - level.noneProbability);
        return ReturnEstimate{k.fairStrikeReturns[game] = exact, 0, 0};
    }
    // The simulator survives calls with the same game and mode, so rounds add up from call to
    // call. The hand count is not part of the key; it matters only when the estimate is read.
    if (!k.simulator || k.simulated != mode) {
        k.simulator = std::make_unique<ModeSimulator>(*analyzer, wild, mode, kSimulationSeed);
        k.simulated = mode;
    }
    k.simulator->Play(moreRounds);
    return k.simulator->Estimate(hands);
}
