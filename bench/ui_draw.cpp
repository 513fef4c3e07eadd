#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Runtime.h"
#include "engine/render/Fonts.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiDrawBuilder.h"
#include "engine/ui/UiSystem.h"

namespace {

constexpr int kPanels = 40;
constexpr int kItemsPerPanel = 49;  // 40 panels of 1 + 49: 2,000 objects
constexpr double kFrame = 1.0 / 60.0;

// A lobby-like tree: panels of cards, every seventh item a label, every tenth turned.
void BuildTree(eng::Scene& scene) {
    eng::SceneObject& canvas = eng::ui::NewCanvas(scene, "Canvas");
    for (int p = 0; p < kPanels; ++p) {
        eng::SceneObject& panel = eng::ui::NewImage(canvas, "panel_" + std::to_string(p),
                                                    {.at = {0, 0}, .size = {700, 1200}}, {.sprite = "panel"})
                                      .gameObject();
        for (int i = 0; i < kItemsPerPanel; ++i) {
            const eng::ui::Place place{.at = {static_cast<float>(i % 7) * 90 - 270, static_cast<float>(i / 7) * 150 - 450},
                                       .size = {80, 110}};
            const std::string name = "item_" + std::to_string(i);
            if (i % 7 == 3) {
                eng::ui::NewText(panel, name, "12,345", place, {.size = 24});
            } else {
                eng::Image& card = eng::ui::NewImage(panel, name, place, {.sprite = "card"});
                if (i % 10 == 0) card.gameObject().SetLocalRotation(15);
            }
        }
    }
}

void BuildFixture(eng::Runtime& runtime) {
    eng::Fonts::Configure(eng::Fonts::kDejaVuSans, eng::Fonts::kDejaVuSansBold);
    eng::SpriteLibrary::Get().Add("card", eng::Bitmap(64, 96));
    eng::SpriteLibrary::Get().Add("panel", eng::Bitmap(60, 60), 20, 20, 20, 20);
    runtime.SetOutputSize(1080, 1920);
    runtime.AddSystem(std::make_unique<eng::UiSystem>());
    runtime.scenes().LoadScene(runtime.scenes().Register({"Bench", {BuildTree}}));
    runtime.RunFrame(kFrame);
    runtime.RunFrame(kFrame);
}

void BM_UiDrawList(benchmark::State& state) {
    eng::Runtime runtime;
    BuildFixture(runtime);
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

void BM_UiFrame(benchmark::State& state) {
    eng::Runtime runtime;
    BuildFixture(runtime);
    for (auto _ : state) runtime.RunFrame(kFrame);
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
