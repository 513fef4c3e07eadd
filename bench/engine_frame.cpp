#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Runtime.h"
#include "engine/anim/Tweening.h"

namespace {

constexpr int kGroups = 40;
constexpr int kChildrenPerGroup = 49;  // 40 groups of 1 + 49: 2,000 objects
constexpr int kTweens = 300;
constexpr double kFrame = 1.0 / 60.0;

// Per-object work of the kind a view component does every frame.
class Ticker : public eng::Component {
public:
    void Update() override { ++ticks_; }

private:
    long ticks_ = 0;
};

void BuildTree(eng::Scene& scene) {
    for (int g = 0; g < kGroups; ++g) {
        eng::SceneObject& group = scene.CreateRoot("Group" + std::to_string(g));
        group.SetStretch();
        group.AddComponent<Ticker>();
        for (int c = 0; c < kChildrenPerGroup; ++c) {
            eng::SceneObject& child = group.CreateChild("Item" + std::to_string(c));
            child.SetCentered({static_cast<float>(c % 7) * 90, static_cast<float>(c / 7) * 120}, {80, 110});
            child.AddComponent<Ticker>();
        }
    }
}

// Endless yoyo tweens, so every measured frame moves all of them.
void StartTweens(eng::Scene& scene) {
    for (int i = 0; i < kTweens; ++i) {
        eng::SceneObject& target = *scene.roots()[i % kGroups]->child(static_cast<std::size_t>(i / kGroups));
        std::shared_ptr<eng::Tween> t;
        switch (i % 3) {
            case 0: t = eng::tween::LocalMove(target, {30, 0}, 0.8f)->SetRelative(); break;
            case 1: t = eng::tween::Scale(target, 1.2f, 0.5f); break;
            default: t = eng::tween::Rotate(target, 360, 1.0f, eng::RotateMode::FastBeyond360); break;
        }
        t->SetEase(eng::Ease::InSine)->SetLoops(eng::Tween::kInfiniteLoops, eng::LoopType::Yoyo);
    }
}

// The measured scene, live and tweening; system, when given, takes part in every frame.
void BuildFrameFixture(eng::Runtime& runtime, std::unique_ptr<eng::FrameSystem> system = nullptr) {
    if (system) runtime.AddSystem(std::move(system));
    runtime.scenes().LoadScene(runtime.scenes().Register({"Bench", {BuildTree}}));
    runtime.RunFrame(kFrame);
    StartTweens(*runtime.scenes().activeScene());
    runtime.RunFrame(kFrame);
}

void BM_EngineFrame(benchmark::State& state) {
    eng::Runtime runtime;
    BuildFrameFixture(runtime);
    for (auto _ : state) runtime.RunFrame(kFrame);
    state.counters["tweens"] = static_cast<double>(runtime.tweens().count());
}
BENCHMARK(BM_EngineFrame);

}  // namespace

BENCHMARK_MAIN();
