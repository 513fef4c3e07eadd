/*
 * Puts the lobby scene together as a list of steps that run in order on one scene: art jobs,
 * screens, table, panels, glyphs, sounds. The building steps share nothing but the scene itself.
 * The first creates the canvas and its UILobby, and the later ones find them again by path, so
 * none of them can move ahead of it. Children added later are drawn over earlier ones, so the
 * order of calls inside a step is also the stacking order on screen.
 */
#include "game/scenes/LobbyScene.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/TextLayout.h"
#include "engine/services/DevMode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "game/art/ArtBaker.h"
#include "game/art/ArtNames.h"
#include "game/art/Palette.h"
#include "game/machines/MachineCtrl.h"
#include "game/lobby/UILobby.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundNames.h"
#include "game/bonuses/Time_Manager.h"
#include "game/scenes/AnimToolBuilder.h"
#include "game/scenes/BigBonusFormBuilder.h"
#include "game/scenes/BonusControlsBuilder.h"
#include "game/scenes/ChooseBetPanelBuilder.h"
#include "game/scenes/DailyBonusPanelBuilder.h"
#include "game/scenes/GameListBuilder.h"
#include "game/scenes/LobbyMainBuilder.h"
#include "game/scenes/PopupsBuilder.h"
#include "game/scenes/SceneArt.h"
#include "game/scenes/SettingPanelBuilder.h"
#include "game/scenes/StatsPanelBuilder.h"
#include "game/scenes/StorePanelsBuilder.h"
#include "game/scenes/SpriteOrColour.h"
#include "game/scenes/TableBuilder.h"
#include "game/scenes/TestToolBuilder.h"
#include "game/scenes/Theme.h"
#include "game/scenes/TipPanelBuilder.h"

namespace {
namespace names = art::names;
namespace palette = art::palette;

constexpr const char* kCanvasPath = "/Canvas";
constexpr const char* kLobbyPath = "/Canvas/UILobby";

// Needs BuildScreens to have run: the path must match the object names given there, and the result
// is used without a null check.
UILobby& LobbyOf(const eng::Scene& scene) { return *scene.Find(kLobbyPath)->GetComponent<UILobby>(); }

void BuildScreens(eng::Scene& scene) {
    eng::SceneObject& canvas = eng::ui::NewCanvas(scene, "Canvas", 0, palette::kNavyDark);
    eng::SceneObject& screens = eng::ui::NewStretched(canvas, "UILobby");
    UILobby& ui = screens.AddComponent<UILobby>();
    eng::SceneObject& lobby = eng::ui::NewStretched(screens, "lobby");
    // The panel is built before the lobby's contents because BuildLobbyMain takes it by reference.
    // The empty lobby object is already in place by then, so the panel still lies over it.
    LevelChoosePanel& panel = BuildLevelChoosePanel(screens);
    ui.levelChoosePanel = panel;
    BuildLobbyMain(ui, lobby, panel);
    BuildBonusControls(lobby);
    BuildTimeCollect(screens);
}

void BuildTableScreen(eng::Scene& scene) {
    UILobby& ui = LobbyOf(scene);
    eng::SceneObject& screens = ui.gameObject();
    MachineCtrl& table = table_builder::BuildTable(screens);
    if (eng::DevMode::enabled()) BuildTestTool(table.gameObject());
    // Over the table: the way back is always at hand.
    eng::Button& back = eng::ui::NewButton(screens, "btnBack", {.at = {-318, 598}, .size = {68, 68}, .edge = eng::ui::Edge::Top},
                                           SpriteOrColour(names::kButtonBack, palette::kRoyal));
    // The captured pointer stays good for the button's lifetime, as the button sits under the very
    // object that carries the UILobby.
    back.onClick.Add(ui, [lobby = &ui] { lobby->OnBtnBack(); });
    ui.btnBack = back;
}

void BuildPanels(eng::Scene& scene) {
    eng::SceneObject& canvas = *scene.Find(kCanvasPath);
    // The calendar's log lines are for developers.
    eng::ui::NewObject(canvas, "Time_Manager").AddComponent<Time_Manager>().IsLog = eng::DevMode::enabled();
    // Each panel lies over those built before it, so moving a call changes which one covers the
    // other when both are open.
    BuildChooseBetPanel(canvas);
    BuildSettingPanel(canvas);
    BuildStatsPanel(canvas);
    BuildDailyBonusPanel(canvas);
    BuildPopups(canvas);
    BuildBigBonusForm(canvas);
    BuildStorePanels(canvas);
    BuildTipPanel(canvas);
    BuildAnimTool(canvas);
    // Opaque as the lobby opens; it fades away at set-up.
    LobbyOf(scene).imgBigMask = eng::ui::NewCover(canvas, "imgBigMask", {.color = theme::kLetterbox});
}

float OutputScale() { return eng::CanvasScaler::FitOfOutput().scale; }

// Lays out every text built as it will first be drawn, so its glyphs are in the atlas before the lobby shows.
void BakeGlyphs(eng::Scene& scene) {
    const float scale = OutputScale();
    for (const auto& root : scene.roots())
        for (eng::Text* text : root->GetComponentsInChildren<eng::Text>(true)) {
            // Font size times pixelsPerUnit is the size in real pixels: a text of size 20 at
            // output scale 1.5, with its own scale 1, needs glyphs 30 pixels high.
            eng::TextStyle style{.size = text->fontSize(),
                                 .wrap = text->wrap(),
                                 .lineSpacing = text->lineSpacing(),
                                 .bestFit = text->bestFit(),
                                 .pixelsPerUnit = scale * text->gameObject().lossyScale().x};
            eng::LayoutText(text->font(), text->text(), style, text->gameObject().rectSize());
            // Numbers change during play, so the digits and their signs are baked for each text's
            // font and size, whatever the text says now. The pixel size is rounded to the nearest
            // whole number.
            text->font().Bake("0123456789,.%", static_cast<int>(std::lround(style.size * style.pixelsPerUnit)));
        }
}

void LoadSounds(eng::Scene&) {
    // Without a sound manager the step does nothing and the load goes on.
    if (!SoundManager::instance()) return;
    // Every clip the game asks for, loaded before the lobby opens.
    for (const char* clip : sound::kClipNames) SoundManager::instance()->LoadClip(clip);
}
}  // namespace

eng::SceneDefinition LobbyScene(std::shared_ptr<art::ArtBaker> baker) {
    eng::SceneDefinition definition{"LobbyScene", {}};
    // Each step holds its own share of the baker, which keeps it alive until the last job has run,
    // even if the caller lets go of it.
    for (std::size_t job : scene_art::JobsForTheLobby())
        definition.steps.push_back([baker, job](eng::Scene&) { baker->BakeJob(job); });
    // The list compiles only while all five functions have the same signature, which is why
    // LoadSounds takes a scene it does not use. BakeGlyphs must follow the three builders, as it
    // sees only texts that already exist.
    for (auto step : {BuildScreens, BuildTableScreen, BuildPanels, BakeGlyphs, LoadSounds})
        definition.steps.push_back(step);
    return definition;
}
