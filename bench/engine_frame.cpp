// One whole frame (RunFrame: update, routines, tweens, layout and the draw
// list) of the 2,000-object tree, with and without its 300 tweens and drawing.
#include <benchmark/benchmark.h>

#include "FrameFixture.h"

namespace {

void RunFrames(benchmark::State& state, bench::FrameOptions options) {
    eng::Runtime runtime;
    bench::BuildFrameFixture(runtime, options);
    for (auto _ : state) runtime.RunFrame(bench::kFrame);
    state.counters["tweens"] = static_cast<double>(runtime.tweens().count());
    state.counters["vertices"] = static_cast<double>(runtime.drawList().vertices.size());
}

void BM_FrameWithTweensAndDrawList(benchmark::State& state) { RunFrames(state, {.tweens = true, .drawList = true}); }
void BM_FrameWithTweens(benchmark::State& state) { RunFrames(state, {.tweens = true, .drawList = false}); }
void BM_FrameWithDrawList(benchmark::State& state) { RunFrames(state, {.tweens = false, .drawList = true}); }

BENCHMARK(BM_FrameWithTweensAndDrawList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
