// Evaluator speed: hands per second through CheckWinUseCardData on a fixed set
// of random hands, and the cost of building a game's rule chain.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "../tests/game/cards/EvalTable.h"

namespace {

using Hand = std::array<CardPtr, 5>;

// The seed is constant, so each run of one build measures the same hands. The deck is shuffled
// whole before each deal and its first five entries are copied, so no deck entry comes up twice
// within a hand.
std::vector<Hand> RandomHands(std::size_t count) {
    std::vector<CardPtr> deck = EvalTable::Deck();
    std::mt19937 random(20240601);
    std::vector<Hand> hands(count);
    for (Hand& hand : hands) {
        std::shuffle(deck.begin(), deck.end(), random);
        std::copy_n(deck.begin(), 5, hand.begin());
    }
    return hands;
}

// The evaluator call is passed a hand and no table, so the game under test is the one loaded
// beforehand. Loading and dealing stay outside the timed loop.
void CheckWinUseCardData(benchmark::State& state) {
    const auto level = static_cast<LevelScene>(state.range(0));
    EvalTable table;
    table.Load(level);
    const std::vector<Hand> hands = RandomHands(4096);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Win::CheckWinUseCardData(hands[next]).size());
        // After index 4095 this goes back to 0, so any number of iterations runs on the 4096
        // prepared hands.
        next = (next + 1) % hands.size();
    }
    // One iteration checks one hand, which makes the reported items per second hands per second.
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(std::string(EnumName(level)));
}

void GetDelegateByTable(benchmark::State& state) {
    const auto level = static_cast<LevelScene>(state.range(0));
    EvalTable table;
    table.Load(level);
    for (auto _ : state) benchmark::DoNotOptimize(Win::GetDelegateByTable(*table.payTable));
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(std::string(EnumName(level)));
}

// Each level travels as an int, and the benchmarks cast state.range(0) back to LevelScene.
void Games(benchmark::internal::Benchmark* bench) {
    for (LevelScene level : {LevelScene::JACKS_OR_BETTER, LevelScene::DOUBLE_DOUBLE_BONUS, LevelScene::DEUCES_WILD,
                             LevelScene::MULTIPLAY_JOKERS_WILD, LevelScene::MULTISTRIKE_BONUS_DEUCES_WILD})
        bench->Arg(static_cast<int>(level));
}

BENCHMARK(CheckWinUseCardData)->Apply(Games);
BENCHMARK(GetDelegateByTable)->Apply(Games);

}  // namespace

BENCHMARK_MAIN();
