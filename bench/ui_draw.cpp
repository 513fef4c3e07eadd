// Building the draw list alone, for the 2,000-object tree of the frame benchmarks.
#include <benchmark/benchmark.h>

#include "FrameFixture.h"
#include "engine/ui/UiDrawBuilder.h"

namespace {

void BM_UiDrawList(benchmark::State& state) {
    eng::Runtime runtime;
    bench::BuildFrameFixture(runtime, {.tweens = false, .drawList = true});
    eng::DrawList list;
    list.width = 1080;
    list.height = 1920;
    for (auto _ : state) {
        list.Clear();
        eng::UiDrawBuilder::Build(list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
}
BENCHMARK(BM_UiDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
