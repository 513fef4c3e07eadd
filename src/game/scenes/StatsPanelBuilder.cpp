/*
 * Builds the statistics panel as a tree of objects and hands the changeable parts to its
 * UIStatsPanel component: the totals, the game rows, the reset button and the confirmation. The
 * component is added before the sections are built, because the helpers store their texts in it
 * and the buttons call back into it. Figures start as blank texts and the game rows start
 * inactive, so nothing here reads any statistics. Column heads and row figures both go through
 * NewFigure, which keeps them in line.
 */
#include "game/scenes/StatsPanelBuilder.h"

#include <array>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/art/ArtNames.h"
#include "game/art/Palette.h"
#include "game/lobby/UIStatsPanel.h"
#include "game/scenes/PanelParts.h"
#include "game/scenes/SpriteOrColour.h"
#include "game/scenes/Theme.h"

namespace {
namespace palette = art::palette;
using eng::Vec2;

constexpr Vec2 kPanelSize{680, 1000};
constexpr float kTitleHeight = 90;
constexpr float kInnerWidth = 624;
constexpr Vec2 kButtonSize{220, 80};
// Places are offsets from the panel's centre with y upwards: -1000 / 2 + 70 = -430, so the 80-high
// buttons reach from -470 to -390.
constexpr float kButtonsY = -kPanelSize.y / 2 + 70;

// Top to bottom: the totals in a well, the games' column heads, the games' rows in a scroll view.
constexpr eng::ui::Place kTotals{.at = {0, 300}, .size = {kInnerWidth, 200}};
constexpr float kTotalsHeadHeight = 44;
constexpr Vec2 kFigureCell{200, 72};
// With a height of 44 the heads fill 148 to 192, between the totals' lower edge at 200 and the top
// of the rows at 146. Moving one of the three means moving the others.
constexpr float kHeadsY = 170;
constexpr float kHeadsHeight = 44;
constexpr float kRowsTop = 146;
constexpr float kRowHeight = 56;
// -430 + 40 + 16 = -374, so the list ends 16 above the buttons. From kRowsTop that leaves a view
// 520 high, a little over nine rows of 56.
constexpr float kRowsBottom = kButtonsY + kButtonSize.y / 2 + 16;

// A row: the game's name with its mode beneath on the left, then four
// figures in equal columns to the right edge, each right-aligned.
constexpr float kNameWidth = 240;
// -312 + 8 + 120 = -184: the name box starts 8 inside the left edge and ends at -64, where the
// figures begin.
constexpr float kNameX = -kInnerWidth / 2 + 8 + kNameWidth / 2;
constexpr float kFiguresLeft = kNameX + kNameWidth / 2;
constexpr int kFigureColumns = 4;
// The space from -64 to the right edge at 312 is shared out evenly: 376 / 4 = 94 for each column.
// A wider name box narrows all the columns.
constexpr float kColumnWidth = (kInnerWidth / 2 - kFiguresLeft) / kFigureColumns;
constexpr float kColumnGap = 10;
constexpr std::array<const char*, kFigureColumns> kFigureHeads{"HANDS", "RETURN", "BEST WIN", "WON"};
constexpr std::array<const char*, kFigureColumns> kFigureUnits{"", "", "coins", "coins"};

// Places figure k of a row or of the heads. The box is kColumnGap narrower than its column and
// shifted left by half of that, so the whole gap falls on the right. Column 0 runs from -64 to 30;
// its box is centred on -22, is 84 wide and ends at 20. The text starts empty and is returned for
// the caller to fill or store.
eng::Text& NewFigure(eng::SceneObject& row, std::string name, int k, float height, const eng::ui::TextOptions& look) {
    const float centre = kFiguresLeft + kColumnWidth * (static_cast<float>(k) + 0.5f) - kColumnGap / 2;
    return eng::ui::NewText(row, std::move(name), "", {.at = {centre, 0}, .size = {kColumnWidth - kColumnGap, height}}, look);
}

// A caption over its value, in one of the two rows of three cells.
eng::Text& NewTotalCell(eng::SceneObject& well, int i, const char* caption) {
    // The remainder picks the column, giving -200, 0 or 200.
    const float x = (static_cast<float>(i % 3) - 1) * kFigureCell.x;
    // Counts down from the well's top, past the heading, to the middle of the cell: 100 - 44 - 36
    // = 20 for the first row and -52 for the second. Cell 4 therefore lands at {0, -52}. A seventh
    // cell would be centred on -124, below the well's edge at -100.
    const float y = kTotals.size.y / 2 - kTotalsHeadHeight - kFigureCell.y / 2 - static_cast<float>(i / 3) * kFigureCell.y;
    eng::SceneObject& cell = eng::ui::NewObject(well, "objFigureCells_" + std::to_string(i), {.at = {x, y}, .size = kFigureCell});
    eng::ui::NewText(cell, "txtCaption", caption, {.at = {0, 20}, .size = {kFigureCell.x - 12, 26}},
                     theme::Bold(theme::type::kSmall, theme::kTextSoft));
    return eng::ui::NewText(cell, "txtTotalFigures_" + std::to_string(i), "", {.at = {0, -12}, .size = {kFigureCell.x - 12, 40}},
                            theme::Bold(theme::type::kBody, theme::kText));
}

void BuildTotals(eng::SceneObject& body, UIStatsPanel& panel) {
    eng::SceneObject& well = eng::ui::NewImage(body, "objTotals", kTotals, {.color = theme::kView}).gameObject();
    panel.txtTotals = eng::ui::NewText(well, "txtTotals", "",
                                       {.at = {0, kTotals.size.y / 2 - kTotalsHeadHeight / 2 - 4}, .size = {kInnerWidth - 24, kTotalsHeadHeight}},
                                       theme::Bold(theme::type::kLabel, theme::kTextAccent));
    // The position in this list ties a caption to the same index of txtTotalFigures, so the order
    // has to match the order in which the panel fills its figures. When kFigures grows, add a
    // caption too: a shorter list still compiles but leaves null pointers at its end.
    constexpr std::array<const char*, UIStatsPanel::kFigures> captions{"HANDS",     "RETURN",    "BEST WIN",
                                                                       "COINS BET", "COINS WON", "LOST TO WEAKER HOLDS"};
    for (int i = 0; i < UIStatsPanel::kFigures; ++i)
        panel.txtTotalFigures[static_cast<std::size_t>(i)] = NewTotalCell(well, i, captions[static_cast<std::size_t>(i)]);
}

void BuildHeads(eng::SceneObject& body) {
    eng::SceneObject& heads = eng::ui::NewObject(body, "objHeads", {.at = {0, kHeadsY}, .size = {kInnerWidth, kHeadsHeight}});
    const eng::ui::TextOptions look = theme::Bold(theme::type::kSmall, theme::kTextSoft, eng::TextAnchor::UpperRight);
    eng::ui::NewText(heads, "txtHeadGame", "GAME", {.at = {kNameX, 0}, .size = {kNameWidth, kHeadsHeight}},
                     theme::Bold(theme::type::kSmall, theme::kTextSoft, eng::TextAnchor::UpperLeft));
    // Head and unit share one box per column; anchoring one to the top and the other to the bottom
    // keeps them apart. Both are anchored right, like the figures beneath them.
    const eng::ui::TextOptions unit = theme::Bold(theme::type::kMinimum, theme::kTextFaint, eng::TextAnchor::LowerRight);
    for (int k = 0; k < kFigureColumns; ++k) {
        const auto i = static_cast<std::size_t>(k);
        NewFigure(heads, "txtHeads_" + std::to_string(k), k, kHeadsHeight, look).SetText(kFigureHeads[i]);
        NewFigure(heads, "txtUnits_" + std::to_string(k), k, kHeadsHeight, unit).SetText(kFigureUnits[i]);
    }
}

// Makes one empty row and returns handles to its parts, so the panel can fill it without looking
// up names. The column numbers passed to NewFigure must follow the order of kFigureHeads.
UIStatsPanel::GameRow BuildRow(eng::SceneObject& content, int i) {
    // Even rows get a tinted background and odd ones a clear one, which makes stripes. The
    // background takes no pointer hits.
    eng::SceneObject& row = eng::ui::NewImage(content, "gameRows_" + std::to_string(i), {.size = {kInnerWidth, kRowHeight}},
                                              {.color = i % 2 == 0 ? theme::kView : eng::Color::Clear(), .raycastTarget = false})
                                .gameObject();
    UIStatsPanel::GameRow shown;
    shown.row = row;
    shown.txtName = eng::ui::NewText(row, "txtName", "", {.at = {kNameX, 9}, .size = {kNameWidth, 30}},
                                     theme::Bold(theme::type::kCaption, theme::kText, eng::TextAnchor::MiddleLeft));
    shown.txtMode = eng::ui::NewText(row, "txtMode", "", {.at = {kNameX, -15}, .size = {kNameWidth, 20}},
                                     theme::Bold(theme::type::kMinimum, theme::kTextAccent, eng::TextAnchor::MiddleLeft));
    const eng::ui::TextOptions figure = theme::Bold(theme::type::kSmall, theme::kText, eng::TextAnchor::MiddleRight);
    shown.txtHands = NewFigure(row, "txtHands", 0, kRowHeight, figure);
    shown.txtReturn = NewFigure(row, "txtReturn", 1, kRowHeight, figure);
    shown.txtBestWin = NewFigure(row, "txtBestWin", 2, kRowHeight, figure);
    shown.txtWon = NewFigure(row, "txtWon", 3, kRowHeight, figure);
    // Rows are built in advance and stay hidden until they are switched on, so an unused one shows
    // no blank stripe.
    row.SetActive(false);
    return shown;
}

// Top-centred pivots on the view and the list, so the list hangs from the view's top.
void BuildRows(eng::SceneObject& body, UIStatsPanel& panel) {
    const float height = kRowsTop - kRowsBottom;
    eng::SceneObject& view = eng::ui::NewObject(body, "scrollGames", {.size = {kInnerWidth, height}});
    // With the pivot on the top edge, the y set next is the view's top itself, 146, and the view
    // extends 520 downwards. With a centred pivot the same y would put its middle there.
    view.rect().pivot = {0.5f, 1};
    view.SetAnchoredPosition({0, kRowsTop});
    view.AddComponent<eng::RectMask>();
    auto& scroll = view.AddComponent<eng::ScrollRect>();
    scroll.SetAxes(false, true);
    eng::SceneObject& content = view.CreateChild("transGames");
    content.rect() = {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}, .sizeDelta = {kInnerWidth, height}};
    content.AddComponent<eng::VerticalLayoutGroup>().SetChildAlignment(eng::TextAnchor::UpperCenter);
    // The width stays at kInnerWidth while the height follows the stacked rows, so the starting
    // height given above is only provisional. Without this the content would stay as tall as the
    // view and longer lists would have nothing to scroll.
    content.AddComponent<eng::ContentSizeFitter>().SetFit(eng::ContentSizeFitter::Fit::Unconstrained,
                                                          eng::ContentSizeFitter::Fit::PreferredSize);
    // The push order makes gameRows[i] the i-th row from the top.
    for (int i = 0; i < UIStatsPanel::kListedGames; ++i) panel.gameRows.push_back(BuildRow(content, i));
    scroll.SetContent(&content);
}

eng::Button& NewButton(eng::SceneObject& parent, std::string name, float x, const char* sprite, eng::Color fallback,
                       std::string caption) {
    return eng::ui::NewButton(parent, std::move(name), {.at = {x, kButtonsY}, .size = kButtonSize},
                              SpriteOrColour(sprite, fallback), std::move(caption),
                              {.size = theme::type::kBody, .style = eng::FontStyle::Bold});
}

// Over the reset button: the question and its two answers.
void BuildConfirm(eng::SceneObject& body, UIStatsPanel& panel) {
    // As large as the panel and centred on it, so kButtonsY means the same height inside it as in
    // the body.
    eng::SceneObject& confirm = eng::ui::NewObject(body, "objConfirm", {.size = kPanelSize});
    eng::ui::NewText(confirm, "txtConfirm", "Forget every figure of every game?",
                     {.at = {0, kButtonsY + 70}, .size = {kInnerWidth, 44}},
                     theme::Bold(theme::type::kLabel, theme::kTextAccent));
    // Centres at -130 and 130 with buttons 220 wide leave a gap of 40 between the two answers.
    // Both report to OnConfirmReset, which tells them apart by its argument.
    NewButton(confirm, "btnResetYes", -130, art::names::kButtonGold, palette::kGold, "YES")
        .onClick.Add(panel, [owner = &panel] { owner->OnConfirmReset(true); });
    NewButton(confirm, "btnResetNo", 130, art::names::kButtonBlue, palette::kRoyal, "NO")
        .onClick.Add(panel, [owner = &panel] { owner->OnConfirmReset(false); });
    panel.objConfirm = confirm;
}
}  // namespace

UIStatsPanel& BuildStatsPanel(eng::SceneObject& parent) {
    eng::SceneObject& body = panel_parts::NewPanelBody(parent, "UIStatsPanel", kPanelSize);
    UIStatsPanel& panel = body.AddComponent<UIStatsPanel>();
    panel_parts::NewTitle(body, "txtStatsTitle", "STATISTICS", kTitleHeight);
    BuildTotals(body, panel);
    BuildHeads(body);
    BuildRows(body, panel);
    panel.btnReset = NewButton(body, "btnReset", 0, art::names::kButtonBlue, palette::kRoyal, "RESET");
    panel.btnReset->onClick.Add(panel, [owner = &panel] { owner->OnBtnReset(); });
    // Built after the reset button, since later siblings are drawn on top.
    BuildConfirm(body, panel);
    // NewCloseButton takes a plain callback with no owner beside it, so the check that the panel
    // still exists is wrapped into the callback.
    panel_parts::NewCloseButton(body, eng::WhileAlive(panel, [owner = &panel] { owner->ClosePanel(); }));
    return panel;
}
