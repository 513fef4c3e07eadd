// The measured scene of the frame benchmarks: a lobby-like tree of 2,000
// objects (40 panels of 49 cards and labels, every tenth card turned), with a
// behaviour on each object and, on request, 300 endless tweens.
#pragma once

#include <memory>
#include <string>

#include "app/ProgramDirectory.h"
#include "engine/Runtime.h"
#include "engine/anim/Tweening.h"
#include "engine/render/Fonts.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiSystem.h"
#include "platform/files/DesktopAssets.h"

namespace bench {

constexpr int kPanels = 40;
constexpr int kItemsPerPanel = 49;  // 40 panels of 1 + 49: 2,000 objects
constexpr int kTweens = 300;
constexpr double kFrame = 1.0 / 60.0;

// Per-object work of the kind a view component does every frame.
class Ticker : public eng::Component {
public:
    void Update() override { ++ticks_; }

private:
    long ticks_ = 0;
};

inline void BuildTree(eng::Scene& scene) {
    eng::SceneObject& canvas = eng::ui::NewCanvas(scene, "Canvas");
    for (int p = 0; p < kPanels; ++p) {
        eng::SceneObject& panel = eng::ui::NewImage(canvas, "panel_" + std::to_string(p),
                                                    {.at = {0, 0}, .size = {700, 1200}}, {.sprite = "panel"})
                                      .gameObject();
        panel.AddComponent<Ticker>();
        for (int i = 0; i < kItemsPerPanel; ++i) {
            const eng::ui::Place place{.at = {static_cast<float>(i % 7) * 90 - 270, static_cast<float>(i / 7) * 150 - 450},
                                       .size = {80, 110}};
            const std::string name = "item_" + std::to_string(i);
            eng::SceneObject* item = nullptr;
            if (i % 7 == 3) {
                item = &eng::ui::NewText(panel, name, "12,345", place, {.size = 24}).gameObject();
            } else {
                item = &eng::ui::NewImage(panel, name, place, {.sprite = "card"}).gameObject();
                if (i % 10 == 0) item->SetLocalRotation(15);
            }
            item->AddComponent<Ticker>();
        }
    }
}

// Endless yoyo moves, scales and turns, so every measured frame moves all of them.
inline void StartTweens(eng::Scene& scene) {
    eng::SceneObject& canvas = *scene.roots().front();
    for (int i = 0; i < kTweens; ++i) {
        eng::SceneObject& panel = *canvas.child(static_cast<std::size_t>(i % kPanels));
        eng::SceneObject& target = *panel.child(static_cast<std::size_t>(i / kPanels));
        std::shared_ptr<eng::Tween> t;
        switch (i % 3) {
            case 0: t = eng::tween::LocalMove(target, {30, 0}, 0.8f)->SetRelative(); break;
            case 1: t = eng::tween::Scale(target, 1.2f, 0.5f); break;
            default: t = eng::tween::Rotate(target, 360, 1.0f, eng::RotateMode::FastBeyond360); break;
        }
        t->SetEase(eng::Ease::InSine)->SetLoops(eng::Tween::kInfiniteLoops, eng::LoopType::Yoyo);
    }
}

struct FrameOptions {
    bool tweens = true;
    bool drawList = true;
};

// The scene live, awake and (optionally) tweening, with the UI system drawing at 1080 x 1920.
inline void BuildFrameFixture(eng::Runtime& runtime, FrameOptions options) {
    eng::Assets::Install(std::make_shared<plat::DesktopAssets>(ProgramDirectory()));
    eng::Fonts::Load();
    eng::SpriteLibrary::Get().Add("card", eng::Bitmap(64, 96));
    eng::SpriteLibrary::Get().Add("panel", eng::Bitmap(60, 60), 20, 20, 20, 20);
    runtime.SetOutputSize(1080, 1920);
    if (options.drawList) runtime.AddSystem(std::make_unique<eng::UiSystem>());
    runtime.scenes().LoadScene(runtime.scenes().Register({"Bench", {BuildTree}}));
    runtime.RunFrame(kFrame);
    if (options.tweens) StartTweens(*runtime.scenes().activeScene());
    runtime.RunFrame(kFrame);
}

}  // namespace bench
