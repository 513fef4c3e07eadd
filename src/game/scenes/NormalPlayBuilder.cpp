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
#include "game/cards/MyColor.h"
#include "game/machines/CreditsMeter.h"
#include "game/machines/MachineNormalPlay.h"
#include "game/machines/MyCard.h"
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
    using table_controls::NewTableButton;
    eng::SceneObject& root = machine.gameObject();
    constexpr std::array<float, 4> widths{kSmallButton, kSmallButton, kSmallButton, kDealButton};
    const std::vector<float> x = table_controls::RowCentres(widths, kGap);
    const auto place = [&](std::size_t i) {
        return eng::ui::Place{.at = {x[i], table_controls::kButtonsY}, .size = {widths[i], table_controls::kButtonHeight}};
    };
    machine.btnNextBetId = NewTableButton(root, "btnNextBetId", place(0), names::kButtonBlue, palette::kRoyal, "BET 1");
    machine.btnChooseBet = NewTableButton(root, "btnChooseBet", place(1), names::kButtonGreen, palette::kFeltLight, "100");
    machine.btnMaxBetId = NewTableButton(root, "btnMaxBetId", place(2), names::kButtonRed, palette::kBackRed, "MAX BET");
    machine.btnDeal = NewTableButton(root, "btnDeal", place(3), names::kButtonGold, palette::kGold, "DEAL");
}

void BuildCards(MachineNormalPlay& machine) {
    eng::SceneObject& hand = eng::ui::NewObject(machine.gameObject(), "hand",
                                                {.at = {0, kCardsY}, .size = {5 * kCardSize.x + 4 * kCardGap, kCardSize.y}});
    for (int i = 0; i < MachineNormalPlay::kHandSize; ++i) {
        const float x = (static_cast<float>(i) - 2) * (kCardSize.x + kCardGap);
        machine.cards[static_cast<std::size_t>(i)] =
            card_view::BuildCard(hand, "cards_" + std::to_string(i), {.at = {x, 0}, .size = kCardSize});
    }
}

void BuildTexts(MachineNormalPlay& machine) {
    eng::SceneObject& root = machine.gameObject();
    machine.txtStateTip = eng::ui::NewText(root, "txtStateTip", "", kStateTip,
                                           {.size = 48, .color = MyColor::yellow, .style = eng::FontStyle::Bold,
                                            .bestFit = true});
    machine.txtStateTip->SetOutline(palette::kBlack, 2);
    const float meterX = (kMeterWidth + kGap) / 2;
    const auto place = [](float x) {
        return eng::ui::Place{.at = {x, table_controls::kMetersY}, .size = {kMeterWidth, table_controls::kMeterHeight}};
    };
    machine.txtWinCoins = table_controls::NewMeter(root, "winMeter", "txtWinCoins", place(-meterX), "WIN");
    table_controls::NewMeter(root, "creditsMeter", "txtCredits", place(meterX), "CREDITS")
        .gameObject()
        .AddComponent<CreditsMeter>();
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
