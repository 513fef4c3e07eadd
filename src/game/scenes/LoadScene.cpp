/*
 * Describes the loading scene as a list of steps: first one baking step for each picture that the
 * scene shows, then the step that builds the screen. The screen step lays out the canvas and
 * creates a separate root object, where LoadController runs the load and ProgressScript shows it
 * through the bar and the percentage text.
 */
#include "game/scenes/LoadScene.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "game/art/ArtBaker.h"
#include "game/art/ArtNames.h"
#include "game/art/Palette.h"
#include "game/lobby/LoadController.h"
#include "game/lobby/ProgressScript.h"
#include "game/scenes/SceneArt.h"
#include "game/scenes/SpriteOrColour.h"
#include "game/scenes/Theme.h"

namespace {
namespace names = art::names;
namespace palette = art::palette;

void BuildLoadingScreen(eng::Scene& scene) {
    eng::SceneObject& canvas = eng::ui::NewCanvas(scene, "Canvas", 0, palette::kNavyDark);
    eng::ui::NewCover(canvas, "imgBackground", SpriteOrColour(names::kLobbyBackground, palette::kNavyDark), eng::CanvasCover::Fit::KeepAspect);
    eng::ui::ImageOptions title = SpriteOrColour(names::kTitleLogo, eng::Color::Clear(), false);
    title.preserveAspect = true;
    eng::ui::NewImage(canvas, "imgTitle", {.at = {0, 220}, .size = {640, 260}}, title);
    eng::ui::NewText(canvas, "txtLoading", "LOADING", {.at = {0, -150}, .size = {400, 44}},
                     {.size = theme::type::kLabel, .color = palette::kSky, .style = eng::FontStyle::Bold});
    eng::SceneObject& bar = eng::ui::NewImage(canvas, "imgBar", {.at = {0, -205}, .size = {520, 40}},
                                              SpriteOrColour(names::kExpBarFrame, palette::kNavy, false))
                                .gameObject();
    // The fill is 12 narrower and 10 lower than its bar, which leaves a rim of 6 at the sides and
    // 5 above and below.
    eng::Image& fill = eng::ui::NewImage(bar, "Progress", {.size = {508, 30}},
                                         SpriteOrColour(names::kExpBarFill, palette::kFeltLight, false));
    fill.SetFillMethod(eng::FillMethod::Horizontal);
    fill.SetFillOrigin(eng::FillOrigin::Left);
    // Starts empty, in step with the "0%" text, until ProgressScript drives both.
    fill.SetFillAmount(0);
    eng::Text& percentage = eng::ui::NewText(canvas, "Percentage", "0%", {.at = {0, -265}, .size = {300, 56}},
                                             {.size = theme::type::kTitle, .style = eng::FontStyle::Bold});
    percentage.SetShadow(palette::kShadow);

    eng::SceneObject& loader = scene.CreateRoot("LoadController");
    // The load starts first, so the progress display can take its handle at set-up.
    loader.AddComponent<LoadController>();
    // Its two references are set only after it has been added, so it cannot rely on them while it
    // is being constructed.
    ProgressScript& progress = loader.AddComponent<ProgressScript>();
    progress.Percentage = percentage;
    progress.Progress = fill;
}
}  // namespace

// Every baking step holds its own share of the baker and its own copy of the job number, so the
// definition can be kept and run long after this function has returned.
eng::SceneDefinition LoadScene(std::shared_ptr<art::ArtBaker> baker) {
    eng::SceneDefinition definition{"LoadScene", {}};
    for (std::size_t job : scene_art::JobsShownWhileLoading())
        definition.steps.push_back([baker, job](eng::Scene&) { baker->BakeJob(job); });
    // Has to stay the last step: the pictures must be baked before the screen that looks them up
    // is built.
    definition.steps.push_back(BuildLoadingScreen);
    return definition;
}
