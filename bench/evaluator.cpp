// Evaluator speed: hands per second through the evaluator on a fixed set of
// random hands, and the cost of building a game's rule chain.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "../tests/game/poker/PokerTables.h"
#include "game/poker/Deck.h"

namespace {

// One deck is reshuffled for every hand and its front cards are dealt, so no deck entry appears
// twice within a hand. The fixed seed keeps the set the same from run to run with one standard
// library.
std::vector<poker::Hand> RandomHands(std::size_t count) {
    std::vector<CardPtr> deck = poker::BaseDeck();
    std::mt19937 random(20240601);
    std::vector<poker::Hand> hands(count);
    for (poker::Hand& hand : hands) {
        std::shuffle(deck.begin(), deck.end(), random);
        for (std::size_t i = 0; i < hand.size(); ++i) hand[i] = deck[i]->AsCard();
    }
    return hands;
}

void EvaluateHand(benchmark::State& state) {
    // The argument is the enum value that Games passed as an int.
    const auto level = static_cast<LevelScene>(state.range(0));
    const poker::Evaluator rules = RulesOf(level);
    const std::vector<poker::Hand> hands = RandomHands(4096);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rules.Wins(hands[next], {}).size());
        // Wraps from 4095 back to 0, so any number of iterations cycles through the prepared
        // hands.
        next = (next + 1) % hands.size();
    }
    // One hand per iteration, which makes the reported items per second hands per second.
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(std::string(EnumName(level)));
}

void RuleChainFor(benchmark::State& state) {
    const auto level = static_cast<LevelScene>(state.range(0));
    const GameTable table = TableOf(level);
    // The table is made before the loop, so only the building of the chain is timed.
    for (auto _ : state) benchmark::DoNotOptimize(poker::RuleChainFor(table.rows));
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(std::string(EnumName(level)));
}

void Games(benchmark::internal::Benchmark* bench) {
    // Each level becomes a separate run of the benchmark it is applied to.
    for (LevelScene level : {LevelScene::JACKS_OR_BETTER, LevelScene::DOUBLE_DOUBLE_BONUS, LevelScene::DEUCES_WILD,
                             LevelScene::MULTIPLAY_JOKERS_WILD, LevelScene::MULTISTRIKE_BONUS_DEUCES_WILD})
        bench->Arg(static_cast<int>(level));
}

BENCHMARK(EvaluateHand)->Apply(Games);
BENCHMARK(RuleChainFor)->Apply(Games);

}  // namespace

BENCHMARK_MAIN();
