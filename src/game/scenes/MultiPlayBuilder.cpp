#include "game/scenes/MultiPlayBuilder.h"

#include <array>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/ArtNames.h"
#include "game/art/Palette.h"
#include "game/machines/MyCard.h"
#include "game/cards/MyColor.h"
#include "game/machines/PayTable.h"
#include "game/machines/ExtraCardsGroup.h"
#include "game/machines/MachineMultiPlay.h"
#include "game/machines/MultiPlayResult.h"
#include "game/machines/MultiPlayResultPanel.h"
#include "game/scenes/CardViewBuilder.h"
#include "game/scenes/PayTableBuilder.h"
#include "game/scenes/SpriteOrColour.h"
#include "game/scenes/TableControls.h"
#include "game/scenes/Theme.h"

namespace {
namespace names = art::names;
namespace palette = art::palette;
using eng::Vec2;

constexpr int kExtraHands = 24;
constexpr int kTallyRows = 13;  // as many kinds of win as the longest pay table

// The extra hands: a hand's five small cards side by side in a grid cell
// sized so that five columns at scale 1 (and four at 1.3) fit the width.
// Top to bottom in a cell: the cards, their hold bars, the win's name tag.
constexpr Vec2 kCell{134, 64};
constexpr Vec2 kCellSpacing{4, 4};
constexpr Vec2 kSmallCard{25.5f, 40};
constexpr float kSmallCardGap = 1.5f;
constexpr float kSmallCardY = kCell.y / 2 - 1 - kSmallCard.y / 2;
// Below the lobby's back button in the top left corner; the grid hangs from its top edge.
constexpr eng::ui::Place kLittleCards{.at = {0, 427}, .size = {700, 250}};
// A small card is read by its rank, so the rank runs across its top, the suit large below it.
struct SmallCardPart {
    Vec2 at;
    Vec2 size;  // shares of the card's width and height
};
// The win's name over the hand: at least 16 units tall at the reference size.
constexpr Vec2 kWinName{kCell.x - 2, kCell.y};
constexpr float kWinNameSize = theme::type::kMinimum;
// What the hand won, kept under it until the next round.
constexpr eng::ui::Place kWinTag{.at = {0, -kCell.y / 2 + 10}, .size = {kCell.x - 14, 18}};
constexpr SmallCardPart kSmallRank{{0, 0.27f}, {0.98f, 0.38f}};
constexpr SmallCardPart kSmallSuit{{0, -0.2f}, {0.72f, 0.45f}};
// A held copy is marked by a thin bar under it: a HELD label would cover half so small a card.
constexpr eng::ui::Place kHeldBar{.at = {0, -kSmallCard.y / 2 - 2}, .size = {kSmallCard.x - 3, 2.5f}};

// Between the grid and the main hand, rows from the top: twelve kinds of
// win keep clear of the hand's HELD markers.
constexpr eng::ui::Place kTally{.at = {0, 95}, .size = {700, 214}};
constexpr Vec2 kTallyRow{344, 28};
constexpr Vec2 kTallySpacing{12, 3};
// Mini tips show on the tally's first rows, which every deal clears.
constexpr Vec2 kMiniTipSpot{0, 148};

constexpr Vec2 kCardSize{130, 182};
constexpr float kCardGap = 10;
constexpr float kCardsY = -116;
constexpr eng::ui::Place kStateTip{.at = {0, -250}, .size = {680, 60}};
constexpr float kMeterWidth = 226;
constexpr float kMeterGap = 10;
constexpr float kButtonGap = 7;
constexpr eng::ui::Place kPayPanel{.at = {0, 40}, .size = {704, 860}};

void BuildMainHand(MachineMultiPlay& machine) {
    card_view::BuildHand(machine.gameObject(), {0, kCardsY}, kCardSize, kCardGap);
}

void Place(eng::SceneObject& part, const SmallCardPart& share) {
    part.SetCentered(share.at.Scale(kSmallCard), share.size.Scale(kSmallCard));
}

// The corner suit and the large one are the same picture: one suit, as large as the card allows.
void LayOutSmallCard(MyCard& card) {
    Place(card.txtCardName->gameObject(), kSmallRank);
    card.txtCardName->SetFontSize(kSmallRank.size.y * kSmallCard.y);
    card.txtCardName->SetAlignment(eng::TextAnchor::MiddleCenter);
    Place(card.cardMiniTypeof4->gameObject(), kSmallSuit);
    Place(card.cardTypeof4->gameObject(), kSmallSuit);
}

void MarkHeldWithABar(MyCard& card) {
    card.imgHeld->SetSprite(eng::SpritePtr{});
    card.imgHeld->SetColor(palette::kGold);
    card.imgHeld->gameObject().SetCentered(kHeldBar.at, kHeldBar.size);
}

// The hand's cards first, so their places in the hand are their sibling indexes.
void BuildExtraHand(eng::SceneObject& grid, int k) {
    eng::Image& plate = eng::ui::NewImage(grid, "listExtraCards_" + std::to_string(k), {.size = kCell},
                                          SpriteOrColour(names::kHandFrame, eng::Color::Clear(), false));
    eng::SceneObject& holder = plate.gameObject();
    for (int i = 0; i < MachineMultiPlay::kHandSize; ++i) {
        const float x = (static_cast<float>(i) - 2) * (kSmallCard.x + kSmallCardGap);
        MyCard& card = card_view::BuildCard(holder, "cards_" + std::to_string(i), {.at = {x, kSmallCardY}, .size = kSmallCard},
                                            {.look = card_view::CardLook::Small, .touchable = false});
        LayOutSmallCard(card);
        MarkHeldWithABar(card);
    }
    ExtraCardsGroup& frame = holder.AddComponent<ExtraCardsGroup>();
    eng::Image& win = eng::ui::NewImage(holder, "imgWin", {.size = kCell}, {.raycastTarget = false});
    win.SetSprite(table_controls::FrameSprite());
    frame.imgWin = win;
    frame.objCardsMask =
        eng::ui::NewImage(holder, "objCardsMask", {.size = kCell}, {.color = eng::Color{0, 0, 0, 0.55f}, .raycastTarget = false})
            .gameObject();
    // Long names take two lines rather than a smaller size.
    eng::Text& name = eng::ui::NewText(holder, "txtWin", "", {.size = kWinName},
                                       {.size = kWinNameSize, .style = eng::FontStyle::Bold, .wrap = true});
    name.SetLineSpacing(0.9f);
    frame.txtWin = name;
    frame.txtWinTag = eng::ui::NewText(holder, "txtWinTag", "", kWinTag, theme::Bold(15, palette::kWhite));
    frame.ResetGroup();
}

// The grid hangs from its top edge, so it grows downwards as it scales up.
void BuildLittleCards(MachineMultiPlay& machine) {
    eng::SceneObject& little = eng::ui::NewObject(machine.gameObject(), "LittleCards", kLittleCards);
    machine.LittleCards = little;
    eng::SceneObject& grid = little.CreateChild("grid");
    eng::RectLayout& r = grid.rect();
    r.anchorMin = r.anchorMax = r.pivot = {0.5f, 1};
    r.sizeDelta = {5 * kCell.x + 4 * kCellSpacing.x, 5 * kCell.y + 4 * kCellSpacing.y};
    auto& layout = grid.AddComponent<eng::GridLayoutGroup>();
    layout.SetCellSize(kCell);
    layout.SetSpacing(kCellSpacing);
    layout.SetChildAlignment(eng::TextAnchor::UpperCenter);
    layout.SetConstraint(eng::GridLayoutGroup::Constraint::FixedColumnCount, machine.extraCardCol);
    for (int k = 0; k < kExtraHands; ++k) BuildExtraHand(grid, k);
}

// A row: the win's colour with the count on it, the hand's name, what one such hand pays.
void BuildTallyRow(eng::SceneObject& panel, int i) {
    eng::SceneObject& row = eng::ui::NewImage(panel, "results_" + std::to_string(i), {.size = kTallyRow},
                                              SpriteOrColour(names::kHandFrame, eng::Color{0, 0, 0, 0.3f}, false))
                                .gameObject();
    MultiPlayResult& result = row.AddComponent<MultiPlayResult>();
    const float left = -kTallyRow.x / 2;
    result.imgResult = eng::ui::NewImage(row, "imgResult", {.at = {left + 26, 0}, .size = {44, kTallyRow.y - 6}},
                                         {.raycastTarget = false});
    result.txtWinNum = eng::ui::NewText(result.imgResult->gameObject(), "txtWinNum", "",
                                        {.size = {40, kTallyRow.y - 8}}, theme::Bold(theme::type::kSmall, palette::kWhite));
    result.txtWinNum->SetOutline(palette::kBlack, 1.5f);
    result.txtWinType = eng::ui::NewText(row, "txtWinType", "", {.at = {left + 154, 0}, .size = {200, kTallyRow.y - 6}},
                                         theme::Bold(theme::type::kSmall, palette::kWhite, eng::TextAnchor::MiddleLeft));
    result.txtWinCoin = eng::ui::NewText(row, "txtWinCoin", "", {.at = {left + 298, 0}, .size = {82, kTallyRow.y - 6}},
                                         theme::Bold(theme::type::kSmall, MyColor::yellow, eng::TextAnchor::MiddleRight));
    row.SetActive(false);
}

void BuildTally(MachineMultiPlay& machine) {
    eng::SceneObject& panel = eng::ui::NewObject(machine.gameObject(), "MultiPlayResultPanel", kTally);
    panel.AddComponent<MultiPlayResultPanel>();
    auto& layout = panel.AddComponent<eng::GridLayoutGroup>();
    layout.SetCellSize(kTallyRow);
    layout.SetSpacing(kTallySpacing);
    layout.SetChildAlignment(eng::TextAnchor::UpperCenter);
    layout.SetConstraint(eng::GridLayoutGroup::Constraint::FixedColumnCount, 2);
    for (int i = 0; i < kTallyRows; ++i) BuildTallyRow(panel, i);
}

void BuildTexts(MachineMultiPlay& machine) {
    eng::SceneObject& root = machine.gameObject();
    machine.txtStateTip = eng::ui::NewText(root, "txtStateTip", "", kStateTip, theme::Bold(theme::type::kHeadline, MyColor::yellow));
    machine.txtStateTip->SetOutline(palette::kBlack, 2);
    const std::vector<eng::ui::Place> meters = table_controls::MeterRow(3, kMeterWidth, kMeterGap);
    machine.txtWinCoins = table_controls::NewMeter(root, "winMeter", "txtWinCoins", meters[0], "WIN");
    machine.txtTotalBet = table_controls::NewMeter(root, "totalBetMeter", "txtTotalBet", meters[1], "TOTAL BET");
    table_controls::NewCreditsMeter(root, meters[2]);
}

// PAYS, HANDS, the chosen bet, MAX BET and the wider DEAL/DRAW, left to right.
eng::Button& BuildButtons(MachineMultiPlay& machine) {
    using namespace table_controls;
    eng::SceneObject& root = machine.gameObject();
    const std::array<float, 5> widths{110, 136, 130, 130, 170};
    const std::vector<eng::ui::Place> places = ButtonRow(widths, kButtonGap);
    eng::Button& pays = NewPaysButton(root, places[0]);
    machine.btnHands = NewTableButton(root, "btnHands", places[1], theme::kBlueButton, "HANDS 25");
    machine.btnHands->onClick.Add(machine, [multi = &machine] { multi->OnBtnHands(-1); });
    machine.btnChooseBet = NewChooseBetButton(root, places[2]);
    machine.btnMaxBet = NewMaxBetButton(root, "btnMaxBet", places[3]);
    machine.btnDeal = NewDealButton(root, places[4]);
    return pays;
}

}  // namespace

void BuildMultiPlay(eng::SceneObject& machineCtrl) {
    eng::SceneObject& root = eng::ui::NewStretched(machineCtrl, "MachineMultiPlay");
    MachineMultiPlay& machine = root.AddComponent<MachineMultiPlay>();
    BuildMainHand(machine);
    BuildLittleCards(machine);
    BuildTally(machine);
    BuildTexts(machine);
    eng::Button& pays = BuildButtons(machine);
    table_controls::NewMiniTipSpot(root, kMiniTipSpot);
    // Last, so the open panel lies over the whole machine.
    table_controls::OpensPayTable(pays, BuildPayTable(root, kPayPanel, PayTableLook::Panel));
}
