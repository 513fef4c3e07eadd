// Analyzer speed: the return of perfect play from scratch (tables built from
// the evaluator, then solved) for a table without and with a wild rank, and
// the 32 hold values of one dealt hand once the tables are ready.
#include <benchmark/benchmark.h>

#include "../tests/game/cards/EvalTable.h"
#include "game/machines/TableRules.h"
#include "game/strategy/StrategyAnalyzer.h"

namespace {

constexpr int kLevels = 5;
constexpr int kTopLevel = 5;

void ReturnOfPerfectPlay(benchmark::State& state) {
    const auto level = static_cast<LevelScene>(state.range(0));
    EvalTable table;
    table.Load(level);
    const TableRules rules(*table.ctrl, *table.payTable, kLevels);
    for (auto _ : state) {
        const StrategyAnalyzer analyzer(rules);
        benchmark::DoNotOptimize(analyzer.Solve(kTopLevel).returnRate);
    }
    state.SetLabel(std::string(EnumName(level)));
}

void HoldValuesOfOneHand(benchmark::State& state) {
    EvalTable table;
    table.Load(LevelScene::DEUCES_WILD);
    const TableRules rules(*table.ctrl, *table.payTable, kLevels);
    const StrategyAnalyzer analyzer(rules);
    const FiveCodes hand{MakeCardCode(CardType::_2, 0), MakeCardCode(CardType::_9, 1), MakeCardCode(CardType::_J, 1),
                         MakeCardCode(CardType::_Q, 2), MakeCardCode(CardType::_5, 3)};
    for (auto _ : state) benchmark::DoNotOptimize(analyzer.HoldValues(hand, kTopLevel).front().ev);
}

BENCHMARK(ReturnOfPerfectPlay)
    ->Arg(static_cast<int>(LevelScene::JACKS_OR_BETTER))
    ->Arg(static_cast<int>(LevelScene::DOUBLE_DOUBLE_BONUS))
    ->Arg(static_cast<int>(LevelScene::DEUCES_WILD))
    ->Arg(static_cast<int>(LevelScene::MULTISTRIKE_BONUS_DEUCES_WILD))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(HoldValuesOfOneHand)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
