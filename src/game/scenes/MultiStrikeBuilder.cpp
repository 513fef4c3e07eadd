/*
 * Builds the four-level machine under one stretched root and hands its parts over through the
 * public fields of MachineMultiStrike and, for each level, of a StrikeCardsGroup. The machine
 * component is added first, since the helpers reach the root through it. The levels go in before
 * the markers, meters and buttons, which therefore draw over them. The pay table comes last and
 * needs btnPays, so BuildButtons must have run by then. The layout constants depend on one
 * another, so a change to one size usually means checking its neighbours.
 */
#include "game/scenes/MultiStrikeBuilder.h"

#include <array>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/ArtNames.h"
#include "game/art/Palette.h"
#include "game/machines/MyCard.h"
#include "game/cards/MyColor.h"
#include "game/machines/PayTable.h"
#include "game/machines/MachineMultiStrike.h"
#include "game/machines/StrikeCardsGroup.h"
#include "game/scenes/CardViewBuilder.h"
#include "game/scenes/PayTableBuilder.h"
#include "game/scenes/SpriteOrColour.h"
#include "game/scenes/TableControls.h"
#include "game/scenes/Theme.h"

namespace {
namespace names = art::names;
namespace palette = art::palette;
using eng::Vec2;

// Four levels of one row each, the bottom one played first, below the lobby's back button.
constexpr eng::ui::Place kStrikeGroups{.at = {0, 131}, .size = {704, 842}};
// Four levels and three gaps fill the height of kStrikeGroups exactly: 4 * 206 + 3 * 6 = 842.
// Change one of these and the others must follow.
constexpr Vec2 kLevelSize{704, 206};
constexpr float kLevelGap = 6;
// In a level: the label column on the left, the five cards, the win texts along the foot.
constexpr eng::ui::Place kLabel{.at = {-291, 0}, .size = {110, 150}};
constexpr Vec2 kCardSize{104, 146};
// Five cards and four gaps take 5 * 104 + 4 * 11 = 564 units. Centred on kCardsX they run from
// -222 to 342, clear of the label column, which ends at -236, and inside the level's half width of
// 352.
constexpr float kCardGap = 11;
constexpr float kCardsX = 60;
constexpr float kCardsY = -8;
// With a height of 24 the texts reach down to -91 - 12 = -103, which is just the level's bottom
// edge.
constexpr float kTextsY = -91;
constexpr Vec2 kTextSize{280, 24};

// Three meters and two gaps come to 3 * 226 + 2 * 10 = 698 units, within the 704 of the levels
// above.
constexpr float kMeterWidth = 226;
constexpr float kMeterGap = 10;
constexpr float kButtonGap = 12;
// GAME OVER takes the label's place, in two lines.
constexpr eng::ui::Place kStateTipBox{.size = {kLabel.size.x + 10, kLabel.size.y - 20}};
constexpr eng::ui::Place kFreePass{.size = {120, 56}};
constexpr eng::ui::Place kPayPanel{.at = {0, 40}, .size = {704, 860}};

// Spans the whole level. Unlike the glow and the sweep it does not turn raycastTarget off, because
// a cover has to catch touches.
eng::SceneObject& NewCover(eng::SceneObject& level, std::string name, eng::Color color) {
    return eng::ui::NewImage(level, std::move(name), {.size = kLevelSize}, {.color = color}).gameObject();
}

// The hand is shifted right by kCardsX to leave room for the label. The list of cards that
// BuildHand returns is not kept here.
void BuildCards(eng::SceneObject& level) { card_view::BuildHand(level, {kCardsX, kCardsY}, kCardSize, kCardGap); }

// Drawn in this order: the in-play glow, the cards, the sweep, the covers
// (which take the touches of levels not in play), then the texts over all.
void BuildLevel(eng::SceneObject& groups, int k) {
    // Centre of the lowest level, measured from the middle of the groups: -421 + 103 = -318. Each
    // further level lies 212 higher, so the centres are -318, -106, 106 and 318, and the top one
    // ends at 421, the upper edge.
    const float bottom = -kStrikeGroups.size.y / 2 + kLevelSize.y / 2;
    eng::SceneObject& level =
        eng::ui::NewImage(groups, "strikeCardsGroup_" + std::to_string(k),
                          {.at = {0, bottom + static_cast<float>(k) * (kLevelSize.y + kLevelGap)}, .size = kLevelSize},
                          SpriteOrColour(names::kPanel, palette::kNavyDark, false))
            .gameObject();
    StrikeCardsGroup& strike = level.AddComponent<StrikeCardsGroup>();
    // Four units larger than the level on each side, so the frame shows around it. That stays
    // within the 6 unit gap to the next level.
    eng::Image& glow = eng::ui::NewImage(level, "objPsBet", {.size = kLevelSize + Vec2{8, 8}},
                                         {.color = palette::kGold, .raycastTarget = false});
    glow.SetSprite(table_controls::FrameSprite());
    strike.objPsBet = glow.gameObject();
    BuildCards(level);
    // A pale strip, 70 units wide and as tall as the level. It lets touches through to the cards
    // beneath it.
    strike.objWinAnim = eng::ui::NewImage(level, "objWinAnim", {.size = {70, kLevelSize.y}},
                                          {.color = eng::Color{1, 1, 0.85f, 0.35f}, .raycastTarget = false})
                            .gameObject();
    strike.objStrikeMask = NewCover(level, "objStrikeMask", eng::Color{0, 0, 0, 0.45f});
    strike.objStrikeAlphaMask = NewCover(level, "objStrikeAlphaMask", eng::Color{0.02f, 0.04f, 0.12f, 0.62f});
    // The two win texts start with the group's own resting texts and stand 145 units either side
    // of the hand's centre. At 280 wide each, that leaves 10 units between them.
    strike.txtStrikeWin = eng::ui::NewText(level, "txtStrikeWin", StrikeCardsGroup::kRestWin,
                                           {.at = {kCardsX - 145, kTextsY}, .size = kTextSize}, theme::Bold(theme::type::kSmall, palette::kSky));
    strike.txtStrikeBetWin = eng::ui::NewText(level, "txtStrikeBetWin", StrikeCardsGroup::kRestBetWin,
                                              {.at = {kCardsX + 145, kTextsY}, .size = kTextSize}, theme::Bold(theme::type::kSmall, MyColor::yellow));
    // Starts empty and shares its place with the GAME OVER box.
    strike.txtStrikeWinType = eng::ui::NewText(level, "txtStrikeWinType", "", kLabel, theme::Bold(theme::type::kLabel, palette::kGold));
    strike.txtStrikeWinType->SetOutline(palette::kBlack, 2);
    // The multiplier doubles with each level: 1 << k gives 1, 2, 4 and 8 from the bottom up. The
    // text lies across the middle of the hand.
    eng::Text& tip = eng::ui::NewText(level, "objStrikeTip", "PAYS " + std::to_string(1 << k) + "X",
                                      {.at = {kCardsX, kCardsY}, .size = {420, 80}}, theme::Bold(theme::type::kDisplay, palette::kGold));
    tip.SetOutline(palette::kBlack, 3);
    strike.objStrikeTip = tip.gameObject();
}

void BuildStrikeGroups(MachineMultiStrike& machine) {
    eng::SceneObject& groups = eng::ui::NewObject(machine.gameObject(), "StrikeGroups", kStrikeGroups);
    machine.StrikeGroups = groups;
    // Level 0 is the lowest on screen, and k settles the object's name, its height and its
    // multiplier alike.
    for (int k = 0; k < MachineMultiStrike::kLevels; ++k) BuildLevel(groups, k);
}

void BuildMarkers(MachineMultiStrike& machine) {
    eng::SceneObject& root = machine.gameObject();
    eng::Image& box = eng::ui::NewImage(root, "stateTipBox", kStateTipBox, SpriteOrColour(names::kPanel, palette::kBackRedDark));
    eng::ui::TextOptions look = theme::Bold(theme::type::kLabel, MyColor::yellow);
    // Wrapping breaks the text into lines within the box, less a margin of 8 units on each side:
    // 104 by 114.
    look.wrap = true;
    machine.txtStateTip = eng::ui::NewText(box.gameObject(), "txtStateTip", "", {.size = kStateTipBox.size - Vec2{16, 16}}, look);
    machine.txtStateTip->SetOutline(palette::kBlack, 2);
    // Both markers start hidden. Their places give only a size, as they have no fixed spot of
    // their own.
    box.gameObject().SetActive(false);
    machine.objNextFreeAnim =
        eng::ui::NewImage(root, "objNextFreeAnim", kFreePass, SpriteOrColour(names::kFreePass, palette::kBackRed, false))
            .gameObject();
    machine.objNextFreeAnim->SetActive(false);
}

void BuildMeters(MachineMultiStrike& machine) {
    eng::SceneObject& root = machine.gameObject();
    const std::vector<eng::ui::Place> meters = table_controls::MeterRow(3, kMeterWidth, kMeterGap);
    machine.txtWinCoins = table_controls::NewMeter(root, "winMeter", "txtWinCoins", meters[0], "WIN");
    machine.txtTotalBet = table_controls::NewMeter(root, "totalBetMeter", "txtTotalBet", meters[1], "TOTAL BET");
    table_controls::NewCreditsMeter(root, meters[2]);
}

// PAYS, the chosen bet, MAX BET and the wider DEAL/DRAW, left to right.
void BuildButtons(MachineMultiStrike& machine) {
    using namespace table_controls;
    eng::SceneObject& root = machine.gameObject();
    // The widths and three gaps add up to 660 + 36 = 696 units. Their order must match the indexes
    // into places below.
    const std::array<float, 4> widths{140, 150, 150, 220};
    const std::vector<eng::ui::Place> places = ButtonRow(widths, kButtonGap);
    machine.btnPays = NewPaysButton(root, places[0]);
    machine.btnChooseBet = NewChooseBetButton(root, places[1]);
    machine.btnMaxBet = NewMaxBetButton(root, "btnMaxBet", places[2]);
    machine.btnDeal = NewDealButton(root, places[3]);
}

}  // namespace

void BuildMultiStrike(eng::SceneObject& machineCtrl) {
    eng::SceneObject& root = eng::ui::NewStretched(machineCtrl, "MachineMultiStrike");
    MachineMultiStrike& machine = root.AddComponent<MachineMultiStrike>();
    BuildStrikeGroups(machine);
    BuildMarkers(machine);
    BuildMeters(machine);
    BuildButtons(machine);
    // At the top level, out of play whenever a round starts (when a bet can unlock).
    table_controls::NewMiniTipSpot(root, kStrikeGroups.at + Vec2{0, kStrikeGroups.size.y / 2 - kLevelSize.y / 2});
    // Last, so the open panel lies over the whole machine.
    table_controls::OpensPayTable(*machine.btnPays, BuildPayTable(root, kPayPanel, PayTableLook::Panel));
}
