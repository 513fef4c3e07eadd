#include "game/scenes/PayTableBuilder.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/art/ArtNames.h"
#include "game/art/Palette.h"
#include "game/cards/MyColor.h"
#include "game/machines/Pay.h"
#include "game/machines/PayTable.h"
#include "game/scenes/PanelParts.h"
#include "game/scenes/SpriteOrColour.h"
#include "game/scenes/Theme.h"

namespace {
namespace palette = art::palette;
using eng::Vec2;

constexpr int kRowCount = 13;
constexpr int kBetLevels = 5;
// The panel's coin amounts need wider columns.
constexpr float kNameShare = 0.38f;
constexpr float kPanelNameShare = 0.34f;
// Names and amounts take one type size in both looks, so a panel reads like the table on the felt.
constexpr float kRowType = theme::type::kCaption;
constexpr float kTextInset = 7;    // keeps every name clear of the column lines on both sides
constexpr float kAmountInset = 4;  // an amount keeps clear of the line to its right
constexpr float kDividerWidth = 2;
constexpr eng::Color kLitColumn = palette::kBackRed;
constexpr eng::Color kDivider = palette::kRoyal;
constexpr float kReturnLineHeight = 30;
constexpr float kRulesHeight = 52;
// The game's name over a table whose pays open as a panel: the top row, right of the lobby's way back.
constexpr eng::ui::Place kGameName{.at = {20, 598}, .size = {560, 56}};

// The grid under the title: the rows' area and its columns, in the table's
// own coordinates (centre origin).
struct Grid {
    Vec2 centre;
    Vec2 size;
    float nameWidth;
    float columnWidth;
    float rowHeight;
    bool namesWrap;

    float Left() const { return -size.x / 2; }
    float Top() const { return centre.y + size.y / 2; }
    float Bottom() const { return centre.y - size.y / 2; }
    float ColumnCentre(int k) const { return Left() + nameWidth + columnWidth * (static_cast<float>(k) + 0.5f); }
    float ColumnLeft(int k) const { return Left() + nameWidth + columnWidth * static_cast<float>(k); }
};

// The bands of a look, top to bottom: the title, the bets the columns are for,
// the grid, and the foot with the return lines; the panel's foot lies inside it.
struct Frame {
    float titleHeight;
    float headHeight;
    float footHeight;
    float padding;
    float nameShare;
    bool namesWrap;  // the panel's taller rows let a long name take two lines rather than shrink
};

Frame FrameOf(PayTableLook look) {
    return look == PayTableLook::Panel ? Frame{90, 40, kReturnLineHeight + kRulesHeight + 12, 16, kPanelNameShare, true}
                                       : Frame{44, 0, 0, 10, kNameShare, false};
}

Grid GridOf(Vec2 tableSize, Frame frame) {
    const Vec2 size{tableSize.x - 2 * frame.padding,
                    tableSize.y - frame.titleHeight - frame.headHeight - frame.footHeight - 2 * frame.padding};
    const float nameWidth = size.x * frame.nameShare;
    const float top = tableSize.y / 2 - frame.titleHeight - frame.headHeight - frame.padding;
    return {.centre = {0, top - size.y / 2},
            .size = size,
            .nameWidth = nameWidth,
            .columnWidth = (size.x - nameWidth) / kBetLevels,
            .rowHeight = size.y / kRowCount,
            .namesWrap = frame.namesWrap};
}

// The holder gets nothing but markers, in column order, because BuildPayTable turns its children
// into imgBetBgs one by one.
eng::SceneObject& BuildMarkers(eng::SceneObject& root, const Grid& grid) {
    eng::SceneObject& holder = eng::ui::NewObject(root, "transBetBgParent", {.at = grid.centre, .size = grid.size});
    for (int k = 0; k < kBetLevels; ++k)
        eng::ui::NewImage(holder, "imgBetBgs_" + std::to_string(k),
                          {.at = {grid.ColumnCentre(k), 0}, .size = {grid.columnWidth, grid.size.y}},
                          SpriteOrColour(art::names::kPayColumn, kLitColumn, false));
    return holder;
}

// Lines before each amount column, over the markers and under the rows.
eng::SceneObject& BuildDividers(eng::SceneObject& root, const Grid& grid) {
    eng::SceneObject& lines = eng::ui::NewObject(root, "transDividers", {.at = grid.centre, .size = grid.size});
    for (int k = 0; k < kBetLevels; ++k)
        eng::ui::NewImage(lines, "divider_" + std::to_string(k),
                          {.at = {grid.ColumnLeft(k), 0}, .size = {kDividerWidth, grid.size.y}},
                          {.color = kDivider, .raycastTarget = false});
    return lines;
}

// Over the amount columns: the bet each column pays for, filled as the table fills.
void BuildBetHeads(eng::SceneObject& root, const Grid& grid, float height, PayTable& table) {
    const float y = grid.Top() + height / 2;
    eng::ui::NewText(root, "txtBetHead", "AT BET", {.at = {grid.Left() + grid.nameWidth / 2, y},
                                                     .size = {grid.nameWidth - 2 * kTextInset, height}},
                     theme::Bold(theme::type::kSmall, theme::kTextSoft, eng::TextAnchor::MiddleLeft));
    for (int k = 0; k < kBetLevels; ++k)
        table.txtBetHeads.emplace_back(eng::ui::NewText(
            root, "txtBetHeads_" + std::to_string(k), "",
            {.at = {grid.ColumnCentre(k), y}, .size = {grid.columnWidth - 2 * kAmountInset, height}},
            theme::Bold(theme::type::kSmall, theme::kTextSoft, eng::TextAnchor::MiddleRight)));
}

eng::Text& NewRowText(eng::SceneObject& row, std::string name, float centreX, float width, float height,
                      eng::TextAnchor alignment) {
    return eng::ui::NewText(row, std::move(name), "", {.at = {centreX, 0}, .size = {width, height}},
                            {.size = std::min(kRowType, height * 0.8f),
                             .color = MyColor::yellow,
                             .alignment = alignment,
                             .style = eng::FontStyle::Bold,
                             .bestFit = true});
}

void BuildRow(eng::SceneObject& rows, int index, const Grid& grid) {
    const float h = grid.rowHeight;
    eng::SceneObject& row = eng::ui::NewObject(rows, "pays_" + std::to_string(index), {.size = {grid.size.x, h}});
    // The frame is the row's first picture, so the row takes it as its highlight.
    eng::ui::NewImage(row, "winMask", {.size = {grid.size.x, h}},
                      SpriteOrColour(art::names::kPayRowHighlight, theme::kRowFrame, false))
        .gameObject()
        .SetActive(false);
    Pay& pay = row.AddComponent<Pay>();
    constexpr float inset = kTextInset;
    pay.txtName = NewRowText(row, "txtName", grid.Left() + grid.nameWidth / 2, grid.nameWidth - 2 * inset, h,
                             eng::TextAnchor::MiddleLeft);
    pay.txtName->SetWrap(grid.namesWrap);
    std::array<eng::Ref<eng::Text>*, kBetLevels> amounts{&pay.txtBet1, &pay.txtBet2, &pay.txtBet3, &pay.txtBet4,
                                                         &pay.txtBet5};
    for (int k = 0; k < kBetLevels; ++k)
        *amounts[static_cast<std::size_t>(k)] =
            NewRowText(row, "txtBet" + std::to_string(k + 1), grid.ColumnCentre(k), grid.columnWidth - 2 * kAmountInset, h,
                       eng::TextAnchor::MiddleRight);
}

// On the felt the rows sit in the middle of the frame; in a panel they start
// under the bets they pay for. The column lines follow the rows filled.
void BuildRows(eng::SceneObject& root, const Grid& grid, PayTableLook look) {
    eng::SceneObject& rows = eng::ui::NewObject(root, "Rows", {.at = grid.centre, .size = grid.size});
    auto& layout = rows.AddComponent<eng::VerticalLayoutGroup>();
    layout.SetChildAlignment(look == PayTableLook::Panel ? eng::TextAnchor::UpperCenter : eng::TextAnchor::MiddleCenter);
    for (int i = 0; i < kRowCount; ++i) BuildRow(rows, i, grid);
}
// On the table the line sits just under the frame; in a panel, in its foot
// under the columns, with the rules line under it.
eng::Text& BuildReturnLine(eng::SceneObject& root, Vec2 tableSize, const Grid& grid, PayTableLook look) {
    const bool panel = look == PayTableLook::Panel;
    const float y = panel ? grid.Bottom() - 6 - kReturnLineHeight / 2 : -tableSize.y / 2 - kReturnLineHeight / 2 - 4;
    return eng::ui::NewText(root, "txtReturn", "", {.at = {0, y}, .size = {tableSize.x - 60, kReturnLineHeight}},
                            {.size = kReturnLineHeight * 0.8f,
                             .color = palette::kGoldLight,
                             .alignment = eng::TextAnchor::MiddleCenter,
                             .bestFit = true});
}

// Two short lines at most, under the return line of the panel.
eng::Text& BuildRulesLine(eng::SceneObject& root, Vec2 tableSize, const Grid& grid) {
    const float y = grid.Bottom() - 6 - kReturnLineHeight - kRulesHeight / 2;
    return eng::ui::NewText(root, "txtReturnRules", "", {.at = {0, y}, .size = {tableSize.x - 80, kRulesHeight}},
                            {.size = theme::type::kSmall, .color = palette::kSky, .alignment = eng::TextAnchor::MiddleCenter, .wrap = true});
}

// On the felt, under the panel and its dimming mask.
eng::Text& BuildGameName(eng::SceneObject& table, const eng::SceneObject& panel) {
    eng::Text& name = eng::ui::NewText(table, "txtGameName", "", kGameName, theme::Bold(theme::type::kTitle, theme::kTextAccent));
    name.SetOutline(palette::kBlack, 2);
    name.gameObject().SetSiblingIndex(panel.siblingIndex());
    return name;
}
}  // namespace

PayTable& BuildPayTable(eng::SceneObject& parent, eng::ui::Place place, PayTableLook look) {
    const bool panel = look == PayTableLook::Panel;
    eng::SceneObject& root = panel_parts::NewPanelBody(parent, "payTable", place.size, panel);
    root.SetAnchoredPosition(place.at);
    const Frame frame = FrameOf(look);
    const Grid grid = GridOf(place.size, frame);
    eng::Text& title = panel_parts::NewTitle(root, "txtLevelName", "", frame.titleHeight);
    eng::SceneObject& markers = BuildMarkers(root, grid);
    eng::SceneObject& dividers = BuildDividers(root, grid);
    BuildRows(root, grid, look);
    // Added once its rows exist: it gathers them as it wakes, which in a live scene is at once.
    PayTable& table = root.AddComponent<PayTable>();
    table.txtLevelName = title;
    table.transBetBgParent = markers;
    table.transDividers = dividers;
    if (frame.headHeight > 0) BuildBetHeads(root, grid, frame.headHeight, table);
    for (const auto& marker : markers.children()) table.imgBetBgs.emplace_back(marker->GetComponent<eng::Image>());
    table.txtReturn = BuildReturnLine(root, place.size, grid, look);
    if (panel) table.txtReturnRules = BuildRulesLine(root, place.size, grid);
    if (!panel) return table;
    table.txtGameName = BuildGameName(parent, root);
    panel_parts::NewCloseButton(root, [ref = eng::Ref<PayTable>(table)] {
        if (ref) ref->ClosePanel();
    });
    return table;
}
