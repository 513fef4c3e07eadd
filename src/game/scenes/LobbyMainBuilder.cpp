/*
 * Builds the lobby's main screen and connects it to the code behind it. Displays that change, such
 * as the coin total and the level, are handed to UILobby, the favourite and featured holders go to
 * LeftView, and the mode cards open lists on the LevelChoosePanel passed in. The shop and settings
 * buttons look their panels up at the moment of the tap, so those panels need not exist when the
 * lobby is built. Siblings are drawn in the order they are made, so the order of the build calls
 * also sets what overlaps what.
 */
#include "game/scenes/LobbyMainBuilder.h"

#include <array>
#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "game/art/ArtNames.h"
#include "game/art/Palette.h"
#include "game/lobby/LeftView.h"
#include "game/lobby/LevelChoosePanel.h"
#include "game/lobby/UILobby.h"
#include "game/presentation/UISettingPanel.h"
#include "game/scenes/GameTileBuilder.h"
#include "game/scenes/SpriteOrColour.h"
#include "game/scenes/Theme.h"

namespace {
namespace names = art::names;
namespace palette = art::palette;
using eng::ui::Place;

// The top row shares this height and is packed closely: the coin plate with its shop button ends
// at x -3, the badge spans 21 to 91, the bar 83 to 273 and the settings button 280 to 352.
// Widening one of them means moving its neighbours.
constexpr float kTopBarY = 588;
constexpr float kModeRowY = 130;
constexpr float kLeftViewY = -250;
constexpr eng::Vec2 kShortcutFrame{320, 300};
// Half the distance between the two frames: at 320 wide they span 15 to 335 on either side,
// leaving 30 between them.
constexpr float kShortcutX = 175;
// The favourite holder scales its copy down; this slot brings it back near a tile's size.
constexpr float kFavoriteSlotScale = 1.6f;

// One mode card. The member function pointer lets a single loop connect every card to its own
// method of the panel.
struct ModeButton {
    const char* name;
    const char* art;
    const char* caption;
    const char* info;
    void (LevelChoosePanel::*open)();
    float x;
};

constexpr eng::Vec2 kModeCardSize{224, 270};
constexpr float kModeCardInset = 18;  // the frame and a margin

// At 224 wide and 236 apart the cards leave 12 between them, and the outer ones reach to 348 on
// either side.
constexpr std::array<ModeButton, 3> kModeButtons{{
    {"btnNormalPlay", names::kModeSingle, "SINGLE HAND", "1 hand", &LevelChoosePanel::OnBtnNormalPlay, -236},
    {"btnMultiPlay", names::kModeMulti, "MULTI HAND", "5 to 25 hands", &LevelChoosePanel::OnBtnMultiPlay, 0},
    {"btnMultiStrike", names::kModeStrike, "MULTI STRIKE", "4 strike levels", &LevelChoosePanel::OnBtnMultiStrike,
     236},
}};

// Games shown in turn as featured: multi-hand ones, and multi-strike ones.
constexpr std::array kFeaturedPool1{LevelScene::MULTIPLAY_DOUBLE_DOUBLE_BONUS, LevelScene::MULTIPLAY_DEUCES_WILD,
                                    LevelScene::MULTIPLAY_JOKERS_WILD, LevelScene::MULTIPLAY_SUPER_ACES_BONUS};
// The length is deduced from the entries, and BuildPool takes it as a template argument, so a game
// can be added or removed here alone.
constexpr std::array kFeaturedPool2{LevelScene::MULTISTRIKE_JACKES_OR_BETTER, LevelScene::MULTISTRIKE_DEUCES_WILD,
                                    LevelScene::MULTISTRIKE_TRIO_JACKES_OR_BETTER,
                                    LevelScene::MULTISTRIKE_TRIO_DOUBLE_DOUBLE_BONUS};

// A picture that lets taps through; see-through until the art is baked.
eng::ui::ImageOptions Picture(const char* sprite, bool preserveAspect = false) {
    eng::ui::ImageOptions options = SpriteOrColour(sprite, eng::Color::Clear(), false);
    options.preserveAspect = preserveAspect;
    return options;
}

eng::ui::TextOptions Caption(float size, eng::Color color = palette::kGold) {
    return {.size = size, .color = color, .style = eng::FontStyle::Bold};
}

// The plate is the parent of the coin, the total and the shop button, so their positions count
// from its centre and they move with it.
void BuildCoins(UILobby& ui, eng::SceneObject& lobby) {
    eng::SceneObject& plate =
        eng::ui::NewImage(lobby, "objCoins", {.at = {-175, kTopBarY}, .size = {300, 60}, .edge = eng::ui::Edge::Top},
                          SpriteOrColour(names::kCoinPlate, palette::kNavyDark, false))
            .gameObject();
    eng::ui::NewImage(plate, "imgCoin", {.at = {-138, 0}, .size = {68, 68}},
                      SpriteOrColour(names::kCoin, palette::kGold, false));
    // The box spans -98 to 102, which leaves 6 to the coin on its left and 6 to the shop button on
    // its right. Large totals shrink to fit it.
    eng::Text& coins = eng::ui::NewText(plate, "txtTotalCoins", "0", {.at = {2, 0}, .size = {200, 50}},
                                        {.size = theme::type::kBody, .style = eng::FontStyle::Bold, .bestFit = true});
    coins.SetShadow(palette::kShadow);
    ui.txtTotalCoins = coins;
    // The way to the coin store, on the counter's right end.
    const bool drawn = eng::SpriteLibrary::Get().Find(names::kButtonShop) != nullptr;
    // The sprite carries its own symbol, so the "+" is written only when the sprite is not in the
    // library and the button is a plain coloured square.
    eng::Button& shop = eng::ui::NewButton(plate, "btnShop", {.at = {140, 0}, .size = {64, 64}},
                                           SpriteOrColour(names::kButtonShop, palette::kFeltLight), drawn ? "" : "+",
                                           Caption(36, palette::kWhite));
    // Nothing is captured: the lobby is looked up at each tap, and the tap does nothing when
    // either the lobby or its shop panel is absent.
    shop.onClick.Add([] {
        if (UILobby::instance() && UILobby::instance()->shopPanel) UILobby::instance()->shopPanel->ShowPanel(true);
    });
}

void BuildLevel(UILobby& ui, eng::SceneObject& lobby) {
    eng::SceneObject& bar = eng::ui::NewImage(lobby, "imgExpBar", {.at = {178, kTopBarY}, .size = {190, 30}, .edge = eng::ui::Edge::Top},
                                              SpriteOrColour(names::kExpBarFrame, palette::kNavyDark, false))
                                .gameObject();
    // Leaves a rim of 4 inside the 190 by 30 bar on every side.
    eng::Image& fill = eng::ui::NewImage(bar, "imgExpFill", {.size = {182, 22}},
                                         SpriteOrColour(names::kExpBarFill, palette::kFeltLight, false));
    fill.SetFillMethod(eng::FillMethod::Horizontal);
    fill.SetFillOrigin(eng::FillOrigin::Left);
    ui.imgExpFill = fill;
    // After the bar, so the badge overlaps its left end.
    // A tap on the badge tells where the player stands.
    eng::Button& badgeButton = eng::ui::NewButton(lobby, "imgLevelBadge", {.at = {56, kTopBarY}, .size = {70, 78}, .edge = eng::ui::Edge::Top},
                                                  SpriteOrColour(names::kLevelBadge, palette::kRoyal));
    // The handler uses a bare pointer without testing it, so ui has to be alive whenever the badge
    // can be tapped. The same holds for the panel behind the mode cards.
    badgeButton.onClick.Add(ui, [owner = &ui] { owner->ShowLevelTip(); });
    eng::SceneObject& badge = badgeButton.gameObject();
    // As wide as the shield's face at its middle: three-digit levels shrink to stay on it.
    eng::ui::TextOptions caption = Caption(30, palette::kWhite);
    caption.bestFit = true;
    eng::Text& level = eng::ui::NewText(badge, "txtPlayerLevel", "1", {.at = {0, 4}, .size = {44, 40}}, caption);
    level.SetOutline(palette::kNavyDark, 2);
    ui.txtPlayerLevel = level;
}

void BuildSettingsControl(eng::SceneObject& lobby) {
    // As with the shop button, the sprite decides the caption: "SET" appears only when there is no
    // picture to tell what the button does.
    const bool drawn = eng::SpriteLibrary::Get().Find(names::kButtonSettings) != nullptr;
    eng::Button& button = eng::ui::NewButton(lobby, "btnSettings", {.at = {316, kTopBarY}, .size = {72, 72}, .edge = eng::ui::Edge::Top},
                                             SpriteOrColour(names::kButtonSettings, palette::kRoyal),
                                             drawn ? "" : "SET", Caption(22, palette::kWhite));
    button.onClick.Add([] {
        if (UISettingPanel::instance()) UISettingPanel::instance()->ShowPanel(true);
    });
}

// Inside a 270 high card the picture ends at about -41, the caption spans -90 to -54 and the info
// line -118 to -90, so a taller caption would run into the info line.
void BuildModeButtons(eng::SceneObject& lobby, LevelChoosePanel& panel) {
    for (const ModeButton& mode : kModeButtons) {
        eng::Button& button = eng::ui::NewButton(lobby, mode.name, {.at = {mode.x, kModeRowY}, .size = kModeCardSize},
                                                 SpriteOrColour(names::kPanel, palette::kNavy));
        eng::SceneObject& plaque = button.gameObject();
        eng::ui::NewImage(plaque, "imgMode", {.at = {0, 34}, .size = {206, 151}},
                          Picture(mode.art, true));
        // Inside the card's frame, with room to spare on both sides.
        eng::ui::NewText(plaque, "txtMode", mode.caption, {.at = {0, -72}, .size = {kModeCardSize.x - 2 * kModeCardInset, 36}},
                         theme::Bold(theme::type::kLabel, palette::kGold));
        eng::ui::NewText(plaque, "txtInfo", mode.info, {.at = {0, -104}, .size = {200, 28}},
                         {.size = theme::type::kSmall, .color = palette::kSky});
        // The method pointer is copied into the handler, so each card keeps its own after the loop
        // has moved on.
        button.onClick.Add(panel, [owner = &panel, open = mode.open] { (owner->*open)(); });
    }
}

// The label takes 98 to 138 of the frame's height, measured from its centre, so what the caller
// adds should stay below 98.
eng::SceneObject& NewShortcutFrame(eng::SceneObject& view, const char* name, float x, const char* label) {
    eng::SceneObject& frame = eng::ui::NewImage(view, name, {.at = {x, 0}, .size = kShortcutFrame},
                                                SpriteOrColour(names::kPanel, palette::kNavy, false))
                                  .gameObject();
    eng::Text& text = eng::ui::NewText(frame, "txtLabel", label, {.at = {0, 118}, .size = {280, 40}}, Caption(28));
    text.SetShadow(palette::kShadow);
    return frame;
}

// Makes a hidden store of ready tiles. They all lie on the same spot, which does not show because
// the pool is switched off as soon as it is filled; LeftView gets the pools through BtnFather1 and
// BtnFather2.
template <std::size_t N>
eng::SceneObject& BuildPool(eng::SceneObject& view, const char* name, const std::array<LevelScene, N>& games,
                            PlayMode mode) {
    eng::SceneObject& pool = eng::ui::NewObject(view, name, {.size = kGameTileSize});
    for (LevelScene game : games) BuildGameTile(pool, game, mode);
    pool.SetActive(false);
    return pool;
}

void BuildLeftView(UILobby& ui, eng::SceneObject& lobby) {
    eng::SceneObject& view = eng::ui::NewObject(lobby, "LeftView", {.at = {0, kLeftViewY}, .size = {720, 320}});
    LeftView& left = view.AddComponent<LeftView>();
    ui.leftView = left;

    eng::SceneObject& favorite = NewShortcutFrame(view, "objFavorite", -kShortcutX, "FAVORITE");
    eng::SceneObject& slot = eng::ui::NewObject(favorite, "objFavoriteSlot", {.at = {0, -20}, .size = kGameTileSize});
    // The scale is put on the slot and not on transFavoriteLevel inside it, so the holder's own
    // scale stays untouched and the two multiply.
    slot.SetLocalScale(kFavoriteSlotScale);
    left.transFavoriteLevel = eng::ui::NewObject(slot, "transFavoriteLevel", {.size = kGameTileSize});

    eng::SceneObject& featured = NewShortcutFrame(view, "objFeatured", kShortcutX, "FEATURED");
    // 16 larger than a tile each way, so a centred tile has 8 to spare on every side before the
    // mask clips it. The window's top is at 93, just under the label.
    eng::SceneObject& window = eng::ui::NewObject(featured, "transFeaturedLevel",
                                                  {.at = {0, -20}, .size = kGameTileSize + eng::Vec2{16, 16}});
    window.AddComponent<eng::RectMask>();
    left.transFeaturedLevel = window;

    left.BtnFather1 = BuildPool(view, "BtnFather1", kFeaturedPool1, PlayMode::MultiPlay);
    // The modes given here must agree with the games in the pools, since each tile stores the two
    // side by side and nothing compares them.
    left.BtnFather2 = BuildPool(view, "BtnFather2", kFeaturedPool2, PlayMode::MultiStrike);
}

void AddSkin(UILobby& ui, eng::SceneObject& decoration) { ui.ChristmasSkin.emplace_back(&decoration); }

// Every piece is recorded in ui.ChristmasSkin, so the whole decoration can be reached as one
// group. A piece added without the picture helper would be left out of it.
void BuildChristmasSkin(UILobby& ui, eng::SceneObject& lobby) {
    const auto picture = [&](const char* sprite, Place place) -> eng::SceneObject& {
        // The number is the list's length before the piece is added. Starting from an empty list,
        // the garland is 0, the two holly sprigs are 1 and 2, and the snowflakes are 3 to 7.
        const std::string name = "ChristmasSkin_" + std::to_string(ui.ChristmasSkin.size());
        eng::SceneObject& object =
            eng::ui::NewImage(lobby, name, place, Picture(sprite)).gameObject();
        AddSkin(ui, object);
        return object;
    };
    // Hung along the top edge, behind the coin and level displays.
    picture(names::kGarland, {.at = {0, 606}, .size = {720, 88}, .edge = eng::ui::Edge::Top});
    picture(names::kHolly, {.at = {-250, 480}, .size = {110, 88}});
    // The negative x scale mirrors the same sprite, so the right sprig faces the left one.
    picture(names::kHolly, {.at = {250, 480}, .size = {110, 88}}).SetLocalScale({-1, 1});
    constexpr std::array<Place, 5> kFlakes{{{{-300, 360}, {40, 40}},
                                            {{318, 330}, {48, 48}},
                                            {{-330, -470}, {56, 56}},
                                            {{300, -520}, {40, 40}},
                                            {{20, -560}, {34, 34}}}};
    for (const Place& flake : kFlakes) picture(names::kSnowflake, flake);
}
}  // namespace

// Works from back to front: the background comes first, and the controls come after the pictures
// they may overlap.
void BuildLobbyMain(UILobby& ui, eng::SceneObject& lobby, LevelChoosePanel& panel) {
    ui.lobby = lobby;
    eng::ui::NewCover(lobby, "imgBackground", SpriteOrColour(names::kLobbyBackground, palette::kNavyDark), eng::CanvasCover::Fit::KeepAspect);
    eng::ui::NewImage(lobby, "imgTitle", {.at = {0, 405}, .size = {600, 244}},
                      Picture(names::kTitleLogo, true));
    // Must come before the coins and the level: the garland spans 562 to 650 in height, right
    // across the top row at 588, and would cover it if made later.
    BuildChristmasSkin(ui, lobby);
    BuildCoins(ui, lobby);
    BuildLevel(ui, lobby);
    BuildSettingsControl(lobby);
    BuildModeButtons(lobby, panel);
    BuildLeftView(ui, lobby);
    eng::ui::NewText(lobby, "txtFooter", "Play coins have no cash value", {.at = {0, -622}, .size = {600, 28}, .edge = eng::ui::Edge::Bottom},
                     {.size = theme::type::kSmall, .color = theme::kTextFaint});
}
