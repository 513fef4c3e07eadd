/*
 * Builds the game list screen: one stretched screen for each play mode, lying over the same area,
 * and a pair of page buttons shared by them. Each screen is driven by an entry of kLists, whose
 * range of LevelScene values becomes tiles, three to a column, in a row that scrolls sideways
 * behind a mask. The sizes are tied to LevelChoosePanel::kPageStep, so one page of the panel moves
 * the row by exactly one column.
 */
#include "game/scenes/GameListBuilder.h"

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "game/art/ArtNames.h"
#include "game/art/Palette.h"
#include "game/lobby/LevelChoosePanel.h"
#include "game/scenes/GameTileBuilder.h"
#include "game/scenes/SpriteOrColour.h"
#include "game/scenes/Theme.h"

namespace {
namespace palette = art::palette;
using eng::ui::Place;

// Tied to the height of kView, which is written out for three tiles and two gaps: change both
// together.
constexpr int kTilesPerColumn = 3;
constexpr float kTileGap = 24;
// Columns stand one page step apart, and the row ends one gap past its last
// column, so every page lands a column exactly on the view's left edge.
constexpr float kColumnGap = LevelChoosePanel::kPageStep - kGameTileSize.x;
// Two columns wide and three tiles high: 3 * 210 + 2 * 24 = 678. With its centre at 30 the view
// reaches from -309 up to 369.
constexpr Place kView{.at = {0, 30}, .size = {2 * LevelChoosePanel::kPageStep, 3 * kGameTileSize.y + 2 * kTileGap}};

// The games from first to last, both included, are taken by their numeric value, so they must
// stand next to one another in LevelScene; a value added between them gets a tile by itself.
struct GameList {
    const char* name;
    PlayMode mode;
    LevelScene first, last;
    const char* title;
    const char* info;
    const char* art;
};

// BuildLevelChoosePanel picks the entries by index, so their order here must match the fields they
// are assigned to there.
constexpr GameList kLists[] = {
    {"objNormalPlayBG", PlayMode::NormalPlay, LevelScene::JACKS_OR_BETTER, LevelScene::DEUCES_WILD, "SINGLE HAND",
     "One hand, bet 1 to 5 credits", art::names::kModeSingle},
    {"objMultiPlayBG", PlayMode::MultiPlay, LevelScene::MULTIPLAY_JACKES_OR_BETTER,
     LevelScene::MULTIPLAY_TRIPLE_DOUBLE_BONUS, "MULTI HAND", "Hold once, draw 5 to 25 hands", art::names::kModeMulti},
    {"objMultiStrikeBG", PlayMode::MultiStrike, LevelScene::MULTISTRIKE_JACKES_OR_BETTER,
     LevelScene::MULTISTRIKE_TRIO_DOUBLE_DOUBLE_BONUS, "MULTI STRIKE", "Four levels paying 1x, 2x, 4x and 8x", art::names::kModeStrike},
};

// Anchor and pivot both sit at the view's left edge, so the row grows to the right from there. Its
// width starts at 0 and the fitter sets it from the columns, while the height stays that of the
// view.
eng::SceneObject& NewRow(eng::SceneObject& view) {
    eng::SceneObject& row = view.CreateChild("transRow");
    row.rect() = eng::RectLayout{.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f},
                                 .sizeDelta = {0, kView.size.y}};
    auto& layout = row.AddComponent<eng::HorizontalLayoutGroup>();
    layout.SetSpacing(kColumnGap);
    // Without this padding the last page would stop one gap short. With columns 250 apart the gap
    // is 20, so three columns make 3 * 230 + 3 * 20 = 750, and the 500 wide view can scroll
    // exactly one step of 250.
    layout.SetPadding({.right = kColumnGap});
    row.AddComponent<eng::ContentSizeFitter>().SetFit(eng::ContentSizeFitter::Fit::PreferredSize,
                                                      eng::ContentSizeFitter::Fit::Unconstrained);
    return row;
}

eng::SceneObject& NewColumn(eng::SceneObject& row, int index) {
    eng::SceneObject& column = eng::ui::NewObject(row, std::to_string(index), {.size = {kGameTileSize.x, kView.size.y}});
    column.AddComponent<eng::VerticalLayoutGroup>().SetSpacing(kTileGap);
    return column;
}

void BuildTiles(eng::SceneObject& row, const GameList& list) {
    eng::SceneObject* column = nullptr;
    for (int v = static_cast<int>(list.first), i = 0; v <= static_cast<int>(list.last); ++v, ++i) {
        // Index 0 always opens a column, so the pointer is set before its first use. Index 7, for
        // example, goes into column 2 as its second tile, and a last column may hold fewer than
        // three.
        if (i % kTilesPerColumn == 0) column = &NewColumn(row, i / kTilesPerColumn);
        BuildGameTile(*column, static_cast<LevelScene>(v), list.mode);
    }
}

eng::SceneObject& BuildList(eng::SceneObject& panel, const GameList& list) {
    eng::SceneObject& screen = eng::ui::NewStretched(panel, list.name);
    eng::Text& title = eng::ui::NewText(screen, "txtTitle", list.title, {.at = {0, 520}, .size = {560, 80}},
                                        {.size = theme::type::kDisplay, .color = palette::kGold, .style = eng::FontStyle::Bold});
    title.SetOutline(palette::kGoldDark, 3);
    eng::ui::NewText(screen, "txtInfo", list.info, {.at = {0, 458}, .size = {600, 44}},
                     {.size = theme::type::kLabel, .color = palette::kSky});
    // The mask and the scrolling sit on this one see-through picture, so the tiles are clipped at
    // the same rectangle that they scroll in.
    eng::Image& view = eng::ui::NewImage(screen, "scroll", kView, {.color = eng::Color::Clear()});
    view.gameObject().AddComponent<eng::RectMask>();
    eng::SceneObject& row = NewRow(view.gameObject());
    BuildTiles(row, list);
    auto& scroll = view.gameObject().AddComponent<eng::ScrollRect>();
    scroll.SetContent(&row);
    scroll.SetAxes(true, false);
    // With no sprite the picture falls back to a clear colour and leaves an empty space, not a
    // block.
    eng::ui::ImageOptions picture = SpriteOrColour(list.art, eng::Color::Clear(), false);
    picture.preserveAspect = true;
    // Between the last row of games and the timed collect bonus along the bottom edge.
    eng::ui::NewImage(screen, "imgMode", {.at = {0, -392}, .size = {220, 160}}, picture);
    return screen;
}

eng::Button& NewPageButton(eng::SceneObject& panel, const char* name, float x, const char* sprite,
                           std::function<void()> page) {
    eng::Button& button = eng::ui::NewButton(panel, name, {.at = {x, kView.at.y}, .size = {64, 96}},
                                             SpriteOrColour(sprite, palette::kGold));
    button.onClick.Add(std::move(page));
    return button;
}
}  // namespace

LevelChoosePanel& BuildLevelChoosePanel(eng::SceneObject& parent) {
    eng::SceneObject& root = eng::ui::NewStretched(parent, "LevelChoosePanel");
    eng::ui::NewCover(root, "imgBackground", SpriteOrColour(art::names::kLobbyBackground, palette::kNavyDark), eng::CanvasCover::Fit::KeepAspect);
    LevelChoosePanel& panel = root.AddComponent<LevelChoosePanel>();
    panel.objNormalPlayBG = BuildList(root, kLists[0]);
    panel.objMultiPlayBG = BuildList(root, kLists[1]);
    panel.objMultiStrikeBG = BuildList(root, kLists[2]);
    const eng::Ref<LevelChoosePanel> owner(panel);
    // The button centres stand 62 outside the view; being 64 wide, they keep 30 clear of the
    // tiles.
    const float edge = kView.size.x / 2 + 62;
    // Both page buttons are children of the root and made after the lists, so they are drawn over
    // whichever list is shown.
    panel.btnLeft = NewPageButton(root, "btnLeft", -edge, art::names::kArrowLeft, [owner] { if (owner) owner->OnBtnLeft(); });
    panel.btnRight = NewPageButton(root, "btnRight", edge, art::names::kArrowRight, [owner] { if (owner) owner->OnBtnRight(); });
    return panel;
}
