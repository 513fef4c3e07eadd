/*
 * Caches one analyzer and the computed returns in a single static store. A request for another
 * game or level count replaces the analyzer, which ends the life of the pointer handed out before.
 */
#include "game/cards/TableStrategy.h"

#include "game/cards/MachineCtrl.h"
#include "game/cards/PayTable.h"
#include "game/cards/TableRules.h"

namespace {
constexpr int kTableLevels = 5;
}

TableStrategy::Kept& TableStrategy::kept() {
    static Kept kept;
    return kept;
}

// The cache key leaves out the table, so the caller must pass the one belonging to the game.
const StrategyAnalyzer* TableStrategy::For(PayTable& table, LevelScene game, int levelCount) {
    MachineCtrl* ctrl = MachineCtrl::instance.get();
    if (!ctrl) return nullptr;
    Kept& k = kept();
    if (!k.analyzer || k.game != game || k.levelCount != levelCount) {
        k.analyzer.reset();  // one analyzer's tables at a time
        const TableRules rules(*ctrl, table, levelCount);
        k.analyzer = std::make_unique<StrategyAnalyzer>(rules);
        k.game = game;
        k.levelCount = levelCount;
    }
    return k.analyzer.get();
}

std::optional<double> TableStrategy::BestPlayReturn(PayTable& table, LevelScene game, int level) {
    Kept& k = kept();
    // Looked up first, so a known return never replaces the kept analyzer.
    const auto known = k.returns.find({game, level});
    if (known != k.returns.end()) return known->second;
    const StrategyAnalyzer* analyzer = For(table, game, kTableLevels);
    if (!analyzer) return std::nullopt;
    return k.returns[{game, level}] = analyzer->Solve(level).returnRate;
}
