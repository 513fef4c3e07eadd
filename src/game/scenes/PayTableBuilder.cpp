/*
 * Lays out a pay table once and hands its pieces to a PayTable component. The place's size and the
 * look give a Frame, the Frame gives a Grid, and markers, dividers and rows are all built from
 * that one Grid, so their columns line up. Build order is also draw order: what is made later lies
 * over what was made earlier. The texts are created empty, and the component is added after the
 * rows it gathers.
 */
#include "game/scenes/PayTableBuilder.h"

#include <array>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/art/ArtNames.h"
#include "game/art/Palette.h"
#include "game/cards/MyColor.h"
#include "game/cards/Pay.h"
#include "game/cards/PayTable.h"
#include "game/scenes/PanelParts.h"
#include "game/scenes/SpriteOrColour.h"
#include "game/scenes/Theme.h"

namespace {
namespace palette = art::palette;
using eng::Vec2;

// Row height is the grid's height divided by this count, so a change here resizes the rows as well
// as adding or dropping some.
constexpr int kRowCount = 13;
// Also the length of the amounts array in BuildRow, which lists five Pay fields; a larger count
// would leave null pointers there for the loop to write through.
constexpr int kBetLevels = 5;
constexpr float kNameShare = 0.38f;
constexpr float kTextShare = 0.72f;       // of a row's height
constexpr float kTextInset = 7;  // keeps every text clear of the column lines on both sides
constexpr float kDividerWidth = 2;
constexpr eng::Color kLitColumn = palette::kBackRed;
constexpr eng::Color kDivider = palette::kRoyal;
constexpr float kReturnLineHeight = 30;
// Height of the return line's centre above the panel's bottom edge; the rules line is measured
// from it too.
constexpr float kPanelReturnLift = 86;
constexpr float kRulesHeight = 52;

// The grid under the title: the rows' area and its columns, in the table's
// own coordinates (centre origin).
struct Grid {
    Vec2 centre;
    Vec2 size;
    float nameWidth;
    float columnWidth;
    float rowHeight;

    // Negative, because x = 0 is the middle of the grid.
    float Left() const { return -size.x / 2; }
    // For a grid 1000 wide with 380 for names and 124 a column, column 0 is centred at -500 + 380
    // + 62 = -58 and starts at -120. k runs from 0 to kBetLevels - 1.
    float ColumnCentre(int k) const { return Left() + nameWidth + columnWidth * (static_cast<float>(k) + 0.5f); }
    float ColumnLeft(int k) const { return Left() + nameWidth + columnWidth * static_cast<float>(k); }
};

struct Frame {
    float titleHeight;
    float padding;
};

// Title height comes first, then padding. A look other than Panel gets the smaller frame.
Frame FrameOf(PayTableLook look) { return look == PayTableLook::Panel ? Frame{90, 24} : Frame{44, 10}; }

// Padding comes off all four sides and the title off the top, so the centre drops by half the
// title height. A 1020 by 454 table with frame {44, 10} gives a grid of 1000 by 390 centred at y =
// -22, with 380 for names, columns of 620 / 5 = 124 and rows of 390 / 13 = 30.
Grid GridOf(Vec2 tableSize, Frame frame) {
    const Vec2 size{tableSize.x - 2 * frame.padding, tableSize.y - frame.titleHeight - 2 * frame.padding};
    const float nameWidth = size.x * kNameShare;
    return {.centre = {0, -frame.titleHeight / 2},
            .size = size,
            .nameWidth = nameWidth,
            .columnWidth = (size.x - nameWidth) / kBetLevels,
            .rowHeight = size.y / kRowCount};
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
void BuildDividers(eng::SceneObject& root, const Grid& grid) {
    eng::SceneObject& lines = eng::ui::NewObject(root, "Dividers", {.at = grid.centre, .size = grid.size});
    for (int k = 0; k < kBetLevels; ++k)
        eng::ui::NewImage(lines, "divider_" + std::to_string(k),
                          {.at = {grid.ColumnLeft(k), 0}, .size = {kDividerWidth, grid.size.y}},
                          {.color = kDivider, .raycastTarget = false});
}

// Font size follows the row: a height of 30 asks for 30 * 0.72 = 21.6, and bestFit lets the text
// adapt to its box.
eng::Text& NewRowText(eng::SceneObject& row, std::string name, float centreX, float width, float height,
                      eng::TextAnchor alignment) {
    return eng::ui::NewText(row, std::move(name), "", {.at = {centreX, 0}, .size = {width, height}},
                            {.size = height * kTextShare,
                             .color = MyColor::yellow,
                             .alignment = alignment,
                             .style = eng::FontStyle::Bold,
                             .bestFit = true});
}

void BuildRow(eng::SceneObject& rows, int index, const Grid& grid) {
    const float h = grid.rowHeight;
    // No position is given, since the layout group on Rows places its children. The row is as wide
    // as the grid, so the Grid's x values hold inside it too.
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
    // Pay has separate fields for its amounts; pointers to them let one loop fill them, with
    // column k going to the text numbered k + 1.
    std::array<eng::Ref<eng::Text>*, kBetLevels> amounts{&pay.txtBet1, &pay.txtBet2, &pay.txtBet3, &pay.txtBet4,
                                                         &pay.txtBet5};
    for (int k = 0; k < kBetLevels; ++k)
        *amounts[static_cast<std::size_t>(k)] =
            NewRowText(row, "txtBet" + std::to_string(k + 1), grid.ColumnCentre(k), grid.columnWidth - 2 * inset, h,
                       eng::TextAnchor::MiddleRight);
}

void BuildRows(eng::SceneObject& root, const Grid& grid) {
    eng::SceneObject& rows = eng::ui::NewObject(root, "Rows", {.at = grid.centre, .size = grid.size});
    auto& layout = rows.AddComponent<eng::VerticalLayoutGroup>();
    layout.SetChildAlignment(eng::TextAnchor::MiddleCenter);
    for (int i = 0; i < kRowCount; ++i) BuildRow(rows, i, grid);
}
// On the table the line sits just under the frame; in a panel, inside its
// foot, with the rules line under it.
eng::Text& BuildReturnLine(eng::SceneObject& root, Vec2 tableSize, PayTableLook look) {
    const bool panel = look == PayTableLook::Panel;
    // On the table the centre lies half a line height plus 4 below the edge, so the line is
    // outside the given size and needs free space there.
    const float y = panel ? -tableSize.y / 2 + kPanelReturnLift : -tableSize.y / 2 - kReturnLineHeight / 2 - 4;
    return eng::ui::NewText(root, "txtReturn", "", {.at = {0, y}, .size = {tableSize.x - 60, kReturnLineHeight}},
                            {.size = kReturnLineHeight * 0.8f,
                             .color = palette::kGoldLight,
                             .alignment = eng::TextAnchor::MiddleCenter,
                             .bestFit = true});
}

// Two short lines at most, under the return line of the panel.
eng::Text& BuildRulesLine(eng::SceneObject& root, Vec2 tableSize) {
    // Half of each line's height comes off, so the two boxes just touch: 86 - 15 - 26 puts this
    // centre 45 above the bottom edge.
    const float y = -tableSize.y / 2 + kPanelReturnLift - kReturnLineHeight / 2 - kRulesHeight / 2;
    return eng::ui::NewText(root, "txtReturnRules", "", {.at = {0, y}, .size = {tableSize.x - 80, kRulesHeight}},
                            {.size = theme::type::kSmall, .color = palette::kSky, .alignment = eng::TextAnchor::MiddleCenter, .wrap = true});
}
}  // namespace

PayTable& BuildPayTable(eng::SceneObject& parent, eng::ui::Place place, PayTableLook look) {
    const bool panel = look == PayTableLook::Panel;
    eng::SceneObject& root = panel_parts::NewPanelBody(parent, "payTable", place.size, panel);
    // NewPanelBody centres the body in parent, so the wanted place is set afterwards.
    root.SetAnchoredPosition(place.at);
    const Frame frame = FrameOf(look);
    const Grid grid = GridOf(place.size, frame);
    eng::Text& title = panel_parts::NewTitle(root, "txtLevelName", "", frame.titleHeight);
    eng::SceneObject& markers = BuildMarkers(root, grid);
    BuildDividers(root, grid);
    BuildRows(root, grid);
    // Added once its rows exist: it gathers them as it wakes, which in a live scene is at once.
    PayTable& table = root.AddComponent<PayTable>();
    // In a live scene the table has already woken here, so its wake-up cannot count on the fields
    // set from this line on.
    table.txtLevelName = title;
    table.transBetBgParent = markers;
    // Child order is column order, so imgBetBgs[k] marks bet level k + 1.
    for (const auto& marker : markers.children()) table.imgBetBgs.emplace_back(marker->GetComponent<eng::Image>());
    table.txtReturn = BuildReturnLine(root, place.size, look);
    // On the table this field stays unset, so code that uses it has to check it first.
    if (panel) table.txtReturnRules = BuildRulesLine(root, place.size);
    // The button holds a Ref and tests it when pressed, so a press after the table is gone does
    // nothing.
    if (panel)
        panel_parts::NewCloseButton(root, [ref = eng::Ref<PayTable>(table)] {
            if (ref) ref->ClosePanel();
        });
    return table;
}
