// Analyzer speed: the return of perfect play from scratch (tables built from
// the evaluator, then solved) for a table without and with a wild rank, the
// 32 hold values of one dealt hand once the tables are ready, the whole
// `vpoker analyze` command (9/6 Jacks or Better, Deuces Wild, a --hand
// query), and the multi modes' exact returns.
#include <benchmark/benchmark.h>

#include <sstream>

#include "../tests/game/poker/PokerTables.h"
#include "app/Program.h"
#include "game/strategy/EvaluatorRules.h"
#include "game/strategy/ModeAnalyzer.h"
#include "game/strategy/StrategyAnalyzer.h"
#include "game/strategy/WorkBudget.h"

namespace {

constexpr int kLevels = 5;
constexpr int kTopLevel = 5;

void ReturnOfPerfectPlay(benchmark::State& state) {
    const auto level = static_cast<LevelScene>(state.range(0));
    const GameTable table = TableOf(level);
    const EvaluatorRules rules(table.rows, table.wild, kLevels);
    for (auto _ : state) {
        const StrategyAnalyzer analyzer(rules);
        benchmark::DoNotOptimize(analyzer.Solve(kTopLevel).returnRate);
    }
    state.SetLabel(std::string(EnumName(level)));
}

void HoldValuesOfOneHand(benchmark::State& state) {
    const GameTable table = TableOf(LevelScene::DEUCES_WILD);
    const EvaluatorRules rules(table.rows, table.wild, kLevels);
    const StrategyAnalyzer analyzer(rules);
    const FiveCodes hand{MakeCardCode(CardType::_2, 0), MakeCardCode(CardType::_9, 1), MakeCardCode(CardType::_J, 1),
                         MakeCardCode(CardType::_Q, 2), MakeCardCode(CardType::_5, 3)};
    for (auto _ : state) benchmark::DoNotOptimize(analyzer.HoldValues(hand, kTopLevel).front().ev);
}

// The command as a player types it, from a new process's point of view but the
// once-made list of dealt hands.
void AnalyzeCommand(benchmark::State& state, std::vector<std::string> args) {
    for (auto _ : state) {
        std::ostringstream out, err;
        benchmark::DoNotOptimize(RunProgram(args, out, err));
    }
}

void ExactModeReturns(benchmark::State& state) {
    const auto level = static_cast<LevelScene>(state.range(0));
    const auto mode = static_cast<PlayMode>(state.range(1));
    const GameTable table = TableOf(level);
    const EvaluatorRules rules(table.rows, table.wild, 1);
    const StrategyAnalyzer analyzer(rules);
    for (auto _ : state) {
        ModeAnalyzer modes(analyzer, mode);
        benchmark::DoNotOptimize(modes.Work(WorkBudget::Unlimited()));
    }
    state.SetLabel(std::string(EnumName(level)));
}

BENCHMARK_CAPTURE(AnalyzeCommand, JacksOrBetter9_6, std::vector<std::string>{"analyze", "JACKS_OR_BETTER", "--level", "5"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnalyzeCommand, DeucesWild, std::vector<std::string>{"analyze", "DEUCES_WILD"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnalyzeCommand, HandQuery,
                  std::vector<std::string>{"analyze", "JACKS_OR_BETTER", "--hand", "Js", "Jh", "4s", "7s", "9s"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ExactModeReturns)
    ->Args({static_cast<int>(LevelScene::MULTIPLAY_JACKES_OR_BETTER), static_cast<int>(PlayMode::MultiPlay)})
    ->Args({static_cast<int>(LevelScene::MULTISTRIKE_JACKES_OR_BETTER), static_cast<int>(PlayMode::MultiStrike)})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ReturnOfPerfectPlay)
    ->Arg(static_cast<int>(LevelScene::JACKS_OR_BETTER))
    ->Arg(static_cast<int>(LevelScene::DOUBLE_DOUBLE_BONUS))
    ->Arg(static_cast<int>(LevelScene::DEUCES_WILD))
    ->Arg(static_cast<int>(LevelScene::MULTISTRIKE_BONUS_DEUCES_WILD))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(HoldValuesOfOneHand)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
