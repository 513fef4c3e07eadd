/*
 * Builds the opening scene in two steps: first the "GameManager" root with the run-long services
 * as its children, then the splash canvas and the StartController. StartScene hands both steps
 * over as one scene definition. The order matters, because the controller created at the end
 * leaves the scene during its own set-up.
 */
#include "game/scenes/StartScene.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "game/art/Palette.h"
#include "game/lobby/GameManager.h"
#include "game/lobby/MySceneManager.h"
#include "game/lobby/StartController.h"
#include "game/presentation/SoundManager.h"
#include "game/progress/GameData.h"
#include "game/progress/SaveWarning.h"
#include "game/store/ADManager.h"
#include "game/store/IAPManager.h"
#include "game/store/KACHA.h"
#include "game/scenes/Theme.h"

namespace {
namespace palette = art::palette;

// Each service sits on a child object of its own under one root, so whatever keeps or destroys
// that root does the same to all of them.
void BuildRunLongObjects(eng::Scene& scene) {
    eng::SceneObject& manager = scene.CreateRoot("GameManager");
    manager.AddComponent<GameManager>();
    manager.CreateChild("GameData").AddComponent<GameData>();
    manager.CreateChild("SaveWarning").AddComponent<SaveWarning>();
    manager.CreateChild("MySceneManager").AddComponent<MySceneManager>();
    manager.CreateChild("SoundManager").AddComponent<SoundManager>();
    manager.CreateChild("IAPManager").AddComponent<IAPManager>();
    manager.CreateChild("ADManager").AddComponent<ADManager>();
    manager.CreateChild("KACHA").AddComponent<KACHA>();
}

void BuildSplash(eng::Scene& scene) {
    eng::SceneObject& canvas = eng::ui::NewCanvas(scene, "Canvas", 0, palette::kNavyDark);
    eng::ui::NewCover(canvas, "imgBackground", {.color = palette::kNavyDark});
    eng::Text& title = eng::ui::NewText(canvas, "txtTitle", "VIDEO POKER", {.size = {680, 120}},
                                        {.size = theme::type::kHero, .color = palette::kGold, .style = eng::FontStyle::Bold});
    title.SetOutline(palette::kGoldDark, 3);
    // Last: its set-up switches scenes, after everything above has started.
    scene.CreateRoot("StartController").AddComponent<StartController>();
}
}  // namespace

// BuildRunLongObjects is listed first so that the services are created before the StartController
// that BuildSplash adds.
eng::SceneDefinition StartScene() { return {"StartScene", {BuildRunLongObjects, BuildSplash}}; }
