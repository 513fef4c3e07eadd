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
#include "game/cards/MyColor.h"
#include "game/cards/PayTable.h"
#include "game/machines/CreditsMeter.h"
#include "game/machines/MachineMultiStrike.h"
#include "game/machines/MyCard.h"
#include "game/machines/StrikeCardsGroup.h"
#include "game/scenes/CardViewBuilder.h"
#include "game/scenes/PayTableBuilder.h"
#include "game/scenes/SpriteOrColour.h"
#include "game/scenes/TableControls.h"

namespace {
namespace names = art::names;
namespace palette = art::palette;
using eng::Vec2;
using table_controls::NewTableButton;

// Four levels of one row each, the bottom one played first, below the lobby's back button.
constexpr eng::ui::Place kStrikeGroups{.at = {0, 131}, .size = {704, 842}};
constexpr Vec2 kLevelSize{704, 206};
constexpr float kLevelGap = 6;
// In a level: the label column on the left, the five cards, the win texts along the foot.
constexpr eng::ui::Place kLabel{.at = {-291, 0}, .size = {110, 150}};
constexpr Vec2 kCardSize{104, 146};
constexpr float kCardGap = 11;
constexpr float kCardsX = 60;
constexpr float kCardsY = -8;
constexpr float kTextsY = -91;
constexpr Vec2 kTextSize{280, 24};

constexpr Vec2 kMeterSize{226, table_controls::kMeterHeight};
constexpr float kMeterGap = 10;
constexpr float kButtonGap = 12;
constexpr eng::ui::Place kStateTipBox{.size = {380, 84}};
constexpr eng::ui::Place kFreePass{.size = {120, 56}};
constexpr eng::ui::Place kPayPanel{.at = {0, 40}, .size = {690, 860}};

eng::ui::TextOptions Bold(float size, eng::Color color) {
    return {.size = size, .color = color, .style = eng::FontStyle::Bold, .bestFit = true};
}

eng::SceneObject& NewCover(eng::SceneObject& level, std::string name, eng::Color color) {
    return eng::ui::NewImage(level, std::move(name), {.size = kLevelSize}, {.color = color}).gameObject();
}

void BuildCards(eng::SceneObject& level) {
    eng::SceneObject& hand =
        eng::ui::NewObject(level, "hand", {.at = {kCardsX, kCardsY}, .size = {5 * kCardSize.x + 4 * kCardGap, kCardSize.y}});
    for (int i = 0; i < StrikeCardsGroup::kHandSize; ++i) {
        const float x = (static_cast<float>(i) - 2) * (kCardSize.x + kCardGap);
        card_view::BuildCard(hand, "cards_" + std::to_string(i), {.at = {x, 0}, .size = kCardSize});
    }
}

// Drawn in this order: the in-play glow, the cards, the sweep, the covers
// (which take the touches of levels not in play), then the texts over all.
void BuildLevel(eng::SceneObject& groups, int k) {
    const float bottom = -kStrikeGroups.size.y / 2 + kLevelSize.y / 2;
    eng::SceneObject& level =
        eng::ui::NewImage(groups, "strikeCardsGroup_" + std::to_string(k),
                          {.at = {0, bottom + static_cast<float>(k) * (kLevelSize.y + kLevelGap)}, .size = kLevelSize},
                          SpriteOrColour(names::kPanel, palette::kNavyDark, false))
            .gameObject();
    StrikeCardsGroup& strike = level.AddComponent<StrikeCardsGroup>();
    eng::Image& glow = eng::ui::NewImage(level, "objPsBet", {.size = kLevelSize + Vec2{8, 8}},
                                         {.color = palette::kGold, .raycastTarget = false});
    glow.SetSprite(table_controls::FrameSprite());
    strike.objPsBet = glow.gameObject();
    BuildCards(level);
    strike.objWinAnim = eng::ui::NewImage(level, "objWinAnim", {.size = {70, kLevelSize.y}},
                                          {.color = eng::Color{1, 1, 0.85f, 0.35f}, .raycastTarget = false})
                            .gameObject();
    strike.objStrikeMask = NewCover(level, "objStrikeMask", eng::Color{0, 0, 0, 0.45f});
    strike.objStrikeAlphaMask = NewCover(level, "objStrikeAlphaMask", eng::Color{0.02f, 0.04f, 0.12f, 0.62f});
    strike.txtStrikeWin = eng::ui::NewText(level, "txtStrikeWin", StrikeCardsGroup::kRestWin,
                                           {.at = {kCardsX - 145, kTextsY}, .size = kTextSize}, Bold(20, palette::kSky));
    strike.txtStrikeBetWin = eng::ui::NewText(level, "txtStrikeBetWin", StrikeCardsGroup::kRestBetWin,
                                              {.at = {kCardsX + 145, kTextsY}, .size = kTextSize}, Bold(20, MyColor::yellow));
    strike.txtStrikeWinType = eng::ui::NewText(level, "txtStrikeWinType", "", kLabel, Bold(28, palette::kGold));
    strike.txtStrikeWinType->SetOutline(palette::kBlack, 2);
    eng::Text& tip = eng::ui::NewText(level, "objStrikeTip", "PAYS " + std::to_string(1 << k) + "X",
                                      {.at = {kCardsX, kCardsY}, .size = {420, 80}}, Bold(60, palette::kGold));
    tip.SetOutline(palette::kBlack, 3);
    strike.objStrikeTip = tip.gameObject();
}

void BuildStrikeGroups(MachineMultiStrike& machine) {
    eng::SceneObject& groups = eng::ui::NewObject(machine.gameObject(), "StrikeGroups", kStrikeGroups);
    machine.StrikeGroups = groups;
    for (int k = 0; k < MachineMultiStrike::kLevels; ++k) BuildLevel(groups, k);
}

void BuildMarkers(MachineMultiStrike& machine) {
    eng::SceneObject& root = machine.gameObject();
    eng::Image& box = eng::ui::NewImage(root, "stateTipBox", kStateTipBox, SpriteOrColour(names::kPanel, palette::kBackRedDark));
    machine.txtStateTip = eng::ui::NewText(box.gameObject(), "txtStateTip", "", {.size = kStateTipBox.size - Vec2{30, 16}},
                                           Bold(48, MyColor::yellow));
    machine.txtStateTip->SetOutline(palette::kBlack, 2);
    box.gameObject().SetActive(false);
    machine.objNextFreeAnim =
        eng::ui::NewImage(root, "objNextFreeAnim", kFreePass, SpriteOrColour(names::kFreePass, palette::kBackRed, false))
            .gameObject();
    machine.objNextFreeAnim->SetActive(false);
}

void BuildMeters(MachineMultiStrike& machine) {
    eng::SceneObject& root = machine.gameObject();
    const std::array<float, 3> widths{kMeterSize.x, kMeterSize.x, kMeterSize.x};
    const std::vector<float> x = table_controls::RowCentres(widths, kMeterGap);
    const auto place = [&x](std::size_t i) { return eng::ui::Place{.at = {x[i], table_controls::kMetersY}, .size = kMeterSize}; };
    machine.txtWinCoins = table_controls::NewMeter(root, "winMeter", "txtWinCoins", place(0), "WIN");
    machine.txtTotalBet = table_controls::NewMeter(root, "totalBetMeter", "txtTotalBet", place(1), "TOTAL BET");
    table_controls::NewMeter(root, "creditsMeter", "txtCredits", place(2), "CREDITS").gameObject().AddComponent<CreditsMeter>();
}

// PAYS, the chosen bet, MAX BET and the wider DEAL/DRAW, left to right.
void BuildButtons(MachineMultiStrike& machine) {
    eng::SceneObject& root = machine.gameObject();
    const std::array<float, 4> widths{140, 150, 150, 220};
    const std::vector<float> x = table_controls::RowCentres(widths, kButtonGap);
    const auto place = [&](std::size_t i) {
        return eng::ui::Place{.at = {x[i], table_controls::kButtonsY}, .size = {widths[i], table_controls::kButtonHeight}};
    };
    machine.btnPays = NewTableButton(root, "btnPays", place(0), names::kButtonBlue, palette::kRoyal, "PAYS");
    machine.btnChooseBet = NewTableButton(root, "btnChooseBet", place(1), names::kButtonGreen, palette::kFeltLight, "100");
    machine.btnMaxBet = NewTableButton(root, "btnMaxBet", place(2), names::kButtonRed, palette::kBackRed, "MAX BET");
    machine.btnDeal = NewTableButton(root, "btnDeal", place(3), names::kButtonGold, palette::kGold, "DEAL");
}

}  // namespace

void BuildMultiStrike(eng::SceneObject& machineCtrl) {
    eng::SceneObject& root = eng::ui::NewStretched(machineCtrl, "MachineMultiStrike");
    MachineMultiStrike& machine = root.AddComponent<MachineMultiStrike>();
    BuildStrikeGroups(machine);
    BuildMarkers(machine);
    BuildMeters(machine);
    BuildButtons(machine);
    // Last, so the open panel lies over the whole machine.
    PayTable& table = BuildPayTable(root, kPayPanel, PayTableLook::Panel);
    machine.btnPays->onClick.Add([ref = eng::Ref<PayTable>(table)] {
        if (ref) ref->ShowPanel(true);
    });
}
