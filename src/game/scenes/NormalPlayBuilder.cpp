#include "game/scenes/NormalPlayBuilder.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/ArtNames.h"
#include "game/art/Palette.h"
#include "game/machines/MyCard.h"
#include "game/cards/MyColor.h"
#include "game/machines/HoldHint.h"
#include "game/machines/MachineNormalPlay.h"
#include "game/scenes/CardViewBuilder.h"
#include "game/scenes/PanelParts.h"
#include "game/scenes/PayTableBuilder.h"
#include "game/scenes/TableControls.h"
#include "game/scenes/Theme.h"

namespace {
namespace names = art::names;
namespace palette = art::palette;
using eng::Vec2;

// Top to bottom: pay table with its return line, HELD markers, cards, state
// tip, meters, buttons; the HELD markers stay under the return line.
// The pay table stops short of the top left corner, where the lobby puts its way back.
constexpr eng::ui::Place kPayTable{.at = {0, 322}, .size = {704, 468}};
constexpr Vec2 kCardSize{130, 182};
constexpr float kCardGap = 10;
constexpr float kCardsY = -86;
// Mini tips cover the pay table's top rows, never the hand.
constexpr Vec2 kMiniTipSpot{0, 440};
// The state tip leaves the row's right end to the HINT button.
constexpr eng::ui::Place kStateTip{.at = {-50, -228}, .size = {560, 64}};
// The button begins at 292 - 58 = 234, just right of the state tip, which ends at -50 + 280 = 230.
constexpr eng::ui::Place kHintButton{.at = {292, -228}, .size = {116, 58}};
// Spans 144 to 516 in height, so it lies wholly within the pay table's 76 to 556 and leaves the
// cards uncovered.
constexpr eng::ui::Place kHintPanel{.at = {0, 330}, .size = {540, 372}};
constexpr float kHintTitleHeight = 64;
constexpr float kHintRowHeight = 46;
constexpr float kHintMarkMargin = 16;
constexpr float kMeterWidth = 330;
constexpr float kGap = 12;
constexpr float kSmallButton = 148;
constexpr float kDealButton = 220;

// BET n, the chosen bet, MAX BET and the wider DEAL/DRAW, left to right.
void BuildButtons(MachineNormalPlay& machine) {
    using namespace table_controls;
    eng::SceneObject& root = machine.gameObject();
    // Three small buttons, the wide one and three gaps take 3 * 148 + 220 + 3 * 12 = 700 units.
    constexpr std::array<float, 4> widths{kSmallButton, kSmallButton, kSmallButton, kDealButton};
    const std::vector<eng::ui::Place> places = ButtonRow(widths, kGap);
    machine.btnNextBetId = NewTableButton(root, "btnNextBetId", places[0], theme::kBlueButton, "BET 1");
    machine.btnChooseBet = NewChooseBetButton(root, places[1]);
    machine.btnMaxBetId = NewMaxBetButton(root, "btnMaxBetId", places[2]);
    machine.btnDeal = NewDealButton(root, places[3]);
}

// Gold frames behind the cards of the best hold, drawn before the cards.
void BuildHintMarks(HoldHint& hint) {
    eng::SceneObject& root = hint.gameObject();
    // The margin counts for both sides together, so a frame stands out 8 units around its card.
    const Vec2 size{kCardSize.x + kHintMarkMargin, kCardSize.y + kHintMarkMargin};
    for (std::size_t i = 0; i < hint.objHintMarks.size(); ++i) {
        // Index 2 is the middle card, so the frames sit at -280, -140, 0, 140 and 280. This must
        // match the spacing of the hand that BuildCards lays out.
        const float x = (static_cast<float>(i) - 2) * (kCardSize.x + kCardGap);
        eng::Image& mark = eng::ui::NewImage(root, "objHintMarks_" + std::to_string(i), {.at = {x, kCardsY}, .size = size},
                                             {.color = palette::kGold, .raycastTarget = false});
        mark.SetSprite(table_controls::FrameSprite());
        hint.objHintMarks[i] = &mark.gameObject();
    }
}

// Over the pay table: the five best holds, best first, with their values.
void BuildHintPanel(HoldHint& hint) {
    eng::SceneObject& panel = panel_parts::NewPanelBody(hint.gameObject(), "objHintPanel", kHintPanel.size, false);
    // NewPanelBody takes only a size, so the panel is moved to its place afterwards.
    panel.SetAnchoredPosition(kHintPanel.at);
    panel_parts::NewTitle(panel, "txtHintTitle", "BEST HOLDS", kHintTitleHeight);
    // The centre of the first row: 186 - 64 - 23 = 99. Each row lies 46 lower, which puts the
    // fifth at -85, above the caption at -156.
    const float top = kHintPanel.size.y / 2 - kHintTitleHeight - kHintRowHeight / 2;
    for (int i = 0; i < HoldHint::kListedHolds; ++i) {
        const float y = top - kHintRowHeight * static_cast<float>(i);
        const eng::Color colour = i == 0 ? palette::kGold : palette::kCardCream;
        // The name column runs from -240 to 100 and the value column from 110 to 250, so the two
        // cannot touch. Both start empty.
        hint.txtHolds[static_cast<std::size_t>(i)] = eng::ui::NewText(
            panel, "txtHolds_" + std::to_string(i), "", {.at = {-70, y}, .size = {340, kHintRowHeight}},
            theme::Bold(theme::type::kBody, colour, eng::TextAnchor::MiddleLeft));
        hint.txtValues[static_cast<std::size_t>(i)] = eng::ui::NewText(
            panel, "txtValues_" + std::to_string(i), "", {.at = {180, y}, .size = {140, kHintRowHeight}},
            theme::Bold(theme::type::kBody, colour, eng::TextAnchor::MiddleRight));
    }
    eng::ui::NewText(panel, "txtHintUnit", "average pay per credit bet",
                     {.at = {0, -kHintPanel.size.y / 2 + 30}, .size = {480, 34}},
                     {.size = theme::type::kCaption, .color = palette::kSky, .alignment = eng::TextAnchor::MiddleCenter});
    hint.objHintPanel = panel;
}

void BuildHint(MachineNormalPlay& machine, HoldHint& hint) {
    hint.btnHint = table_controls::NewTableButton(machine.gameObject(), "btnHint", kHintButton, theme::kBlueButton, "HINT");
    // The lambda holds a plain pointer to the hint, which sits on the same root object that the
    // button hangs under.
    hint.btnHint->onClick.Add(hint, [owner = &hint] { owner->OnBtnHint(); });
    BuildHintPanel(hint);
    // Comes last, when the frames, the button and the panel are all in place.
    hint.Clear();
}

void BuildCards(MachineNormalPlay& machine) {
    const std::vector<MyCard*> hand = card_view::BuildHand(machine.gameObject(), {0, kCardsY}, kCardSize, kCardGap);
    // Copies as many pointers as the machine has slots, so the hand must hold at least that many
    // cards.
    for (std::size_t i = 0; i < machine.cards.size(); ++i) machine.cards[i] = hand[i];
}

void BuildTexts(MachineNormalPlay& machine) {
    eng::SceneObject& root = machine.gameObject();
    machine.txtStateTip =
        eng::ui::NewText(root, "txtStateTip", "", kStateTip, theme::Bold(theme::type::kHeadline, MyColor::yellow));
    machine.txtStateTip->SetOutline(palette::kBlack, 2);
    const std::vector<eng::ui::Place> meters = table_controls::MeterRow(2, kMeterWidth, kGap);
    machine.txtWinCoins = table_controls::NewMeter(root, "winMeter", "txtWinCoins", meters[0], "WIN");
    table_controls::NewCreditsMeter(root, meters[1]);
}

}  // namespace

void BuildNormalPlay(eng::SceneObject& machineCtrl) {
    eng::SceneObject& root = eng::ui::NewStretched(machineCtrl, "MachineNormalPlay");
    // Before the machine, which finds it as it wakes.
    HoldHint& hint = root.AddComponent<HoldHint>();
    MachineNormalPlay& machine = root.AddComponent<MachineNormalPlay>();
    BuildPayTable(root, kPayTable, PayTableLook::OnTable);
    BuildHintMarks(hint);
    BuildCards(machine);
    BuildTexts(machine);
    BuildButtons(machine);
    BuildHint(machine, hint);
    table_controls::NewMiniTipSpot(root, kMiniTipSpot);
}
