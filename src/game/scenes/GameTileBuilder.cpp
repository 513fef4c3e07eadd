/*
 * Builds one game tile, a button with three lines of text, and gives its LevelChooseButton the
 * game and the play mode. The game list and the lobby's featured pools both use it. No position is
 * set, so the parent decides where the tile goes.
 */
#include "game/scenes/GameTileBuilder.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "game/art/ArtNames.h"
#include "game/art/Palette.h"
#include "game/machines/MachineCtrl.h"
#include "game/lobby/LevelChooseButton.h"
#include "game/scenes/SpriteOrColour.h"
#include "game/scenes/Theme.h"

namespace {
namespace palette = art::palette;
constexpr float kTileInset = 20;  // the frame and a margin

// There is no default case, so a compiler that checks enum switches can point out a mode without a
// caption. A value outside the enum gets an empty text.
const char* ModeCaption(PlayMode mode) {
    switch (mode) {
        case PlayMode::NormalPlay: return "SINGLE HAND";
        case PlayMode::MultiPlay: return "5-25 HANDS";
        case PlayMode::MultiStrike: return "MULTI STRIKE";
    }
    return "";
}
}  // namespace

// The object is named after the game alone, so a game in both the list and a featured pool has two
// tiles of the same name under different parents.
LevelChooseButton& BuildGameTile(eng::SceneObject& parent, LevelScene level, PlayMode mode) {
    eng::Button& button = eng::ui::NewButton(parent, std::string(EnumName(level)), {.size = kGameTileSize},
                                             SpriteOrColour(art::names::kGameTile, palette::kRoyal));
    eng::SceneObject& tile = button.gameObject();
    eng::ui::NewText(tile, "txtSuits", "\u2660 \u2665 \u2663 \u2666", {.at = {0, 68}, .size = {180, 36}},
                     {.size = theme::type::kCaption, .color = palette::kGoldLight});
    // Inside the tile's frame, with room to spare on both sides.
    eng::Text& name = eng::ui::NewText(tile, "txtName", MachineCtrl::GetLevelNameStr(level),
                                       {.at = {0, 2}, .size = {kGameTileSize.x - 2 * kTileInset, 96}},
                                       {.size = theme::type::kLabel, .style = eng::FontStyle::Bold, .wrap = true, .bestFit = true});
    name.SetShadow(theme::kTextShadow);
    eng::ui::NewText(tile, "txtMode", ModeCaption(mode), {.at = {0, -72}, .size = {200, 30}},
                     {.size = theme::type::kSmall, .color = palette::kGold, .style = eng::FontStyle::Bold});
    LevelChooseButton& game = tile.AddComponent<LevelChooseButton>();
    game.Level = level;
    game.playMode = mode;
    return game;
}
