#include "game/scenes/NormalPlayBuilder.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/art/ArtNames.h"
#include "game/art/Palette.h"
#include "game/cards/MyCard.h"
#include "game/cards/MyColor.h"
#include "game/machines/MachineNormalPlay.h"
#include "game/scenes/CardViewBuilder.h"
#include "game/scenes/PayTableBuilder.h"
#include "game/scenes/TableControls.h"

namespace {
namespace names = art::names;
namespace palette = art::palette;
using eng::Vec2;

// Top to bottom: pay table, HELD markers, cards, state tip, meters, buttons.
// The pay table stops short of the top left corner, where the lobby puts its way back.
constexpr eng::ui::Place kPayTable{.at = {0, 316}, .size = {704, 480}};
constexpr Vec2 kCardSize{130, 182};
constexpr float kCardGap = 10;
constexpr float kCardsY = -70;
constexpr eng::ui::Place kStateTip{.at = {0, -228}, .size = {680, 64}};
constexpr float kMeterWidth = 330;
constexpr float kGap = 12;
constexpr float kSmallButton = 148;
constexpr float kDealButton = 220;

// BET n, the chosen bet, MAX BET and the wider DEAL/DRAW, left to right.
void BuildButtons(MachineNormalPlay& machine) {
    using namespace table_controls;
    eng::SceneObject& root = machine.gameObject();
    constexpr std::array<float, 4> widths{kSmallButton, kSmallButton, kSmallButton, kDealButton};
    const std::vector<eng::ui::Place> places = ButtonRow(widths, kGap);
    machine.btnNextBetId = NewTableButton(root, "btnNextBetId", places[0], names::kButtonBlue, palette::kRoyal, "BET 1");
    machine.btnChooseBet = NewChooseBetButton(root, places[1]);
    machine.btnMaxBetId = NewMaxBetButton(root, "btnMaxBetId", places[2]);
    machine.btnDeal = NewDealButton(root, places[3]);
}

void BuildCards(MachineNormalPlay& machine) {
    const std::vector<MyCard*> hand = card_view::BuildHand(machine.gameObject(), {0, kCardsY}, kCardSize, kCardGap);
    for (std::size_t i = 0; i < machine.cards.size(); ++i) machine.cards[i] = hand[i];
}

void BuildTexts(MachineNormalPlay& machine) {
    eng::SceneObject& root = machine.gameObject();
    machine.txtStateTip =
        eng::ui::NewText(root, "txtStateTip", "", kStateTip, table_controls::Bold(48, MyColor::yellow));
    machine.txtStateTip->SetOutline(palette::kBlack, 2);
    const std::vector<eng::ui::Place> meters = table_controls::MeterRow(2, kMeterWidth, kGap);
    machine.txtWinCoins = table_controls::NewMeter(root, "winMeter", "txtWinCoins", meters[0], "WIN");
    table_controls::NewCreditsMeter(root, meters[1]);
}

}  // namespace

void BuildNormalPlay(eng::SceneObject& machineCtrl) {
    eng::SceneObject& root = eng::ui::NewStretched(machineCtrl, "MachineNormalPlay");
    MachineNormalPlay& machine = root.AddComponent<MachineNormalPlay>();
    BuildPayTable(root, kPayTable, PayTableLook::OnTable);
    BuildCards(machine);
    BuildTexts(machine);
    BuildButtons(machine);
}
