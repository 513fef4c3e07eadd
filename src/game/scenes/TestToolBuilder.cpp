/*
 * Builds the developer tool for forcing hands: a root carrying a TestTool, two switch buttons near
 * the top edge, and a panel holding five columns of thirteen rank texts. Clicks go straight to the
 * TestTool, which is handed the tapped text or button itself, not a position or rank number. The
 * hierarchy carries that information instead, so the order in which columns and rank texts are
 * created, and what else is parented beside them, is part of the contract with the tool.
 */
#include "game/scenes/TestToolBuilder.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "game/art/Palette.h"
#include "game/poker/CardType.h"
#include "game/machines/TestTool.h"
#include "game/scenes/Theme.h"

namespace {
namespace palette = art::palette;
using eng::Vec2;

constexpr int kRanks = 13;
constexpr int kRankColumns = 2;
// Rounds up so that the odd thirteenth rank still gets a row: (13 + 2 - 1) / 2 = 7.
constexpr int kRankRows = (kRanks + kRankColumns - 1) / kRankColumns;
constexpr Vec2 kRankCell{64, 52};
constexpr float kColumnPitch = 140;
// Two cells of 64 by seven of 52, plus 4 on each side: 136 by 372. At a pitch of 140 neighbouring
// frames stay 4 apart, and five of them span 696 of the panel's 708.
constexpr Vec2 kFrameSize{kRankColumns * kRankCell.x + 8, kRankRows * kRankCell.y + 8};
constexpr eng::ui::Place kPanel{.at = {0, 340}, .size = {708, kFrameSize.y + 24}};
constexpr Vec2 kSwitchSize{130, 64};
constexpr float kSwitchesY = 600;

eng::Button& NewSwitch(eng::SceneObject& parent, std::string name, float x, std::string caption, eng::Color color,
                       eng::Color captionColor) {
    return eng::ui::NewButton(parent, std::move(name), {.at = {x, kSwitchesY}, .size = kSwitchSize}, {.color = color},
                              std::move(caption), {.size = theme::type::kLabel, .color = captionColor, .style = eng::FontStyle::Bold});
}

// One card position: its ranks in two columns, 2 at the top left; each text
// is its own button and its sibling index is its rank.
void BuildColumn(TestTool& testTool, eng::SceneObject& panel, int position) {
    // Measured from the middle column: positions 0 to 4 land at -280, -140, 0, 140 and 280.
    const float x = (static_cast<float>(position) - 2) * kColumnPitch;
    eng::SceneObject& column = eng::ui::NewObject(panel, "position_" + std::to_string(position),
                                                  {.at = {x, 0}, .size = kFrameSize});
    eng::Image& frame = eng::ui::NewImage(column, "frame", {.size = kFrameSize}, {.color = palette::kCardCream});
    eng::SceneObject& holder = eng::ui::NewObject(frame.gameObject(), "ranks", {.size = kFrameSize});
    for (int rank = 0; rank < kRanks; ++rank) {
        const float cx = (static_cast<float>(rank % kRankColumns) - 0.5f) * kRankCell.x;
        // Row 0 is the highest, so y falls as the rank grows: rank 0 sits at 3 * 52 = 156, and
        // rank 12, in row 6, at -156.
        const float cy = (static_cast<float>(kRankRows - 1) / 2 - static_cast<float>(rank / kRankColumns)) * kRankCell.y;
        eng::Text& text = eng::ui::NewText(holder, std::string(EnumName(static_cast<CardType>(rank))), "",
                                           {.at = {cx, cy}, .size = kRankCell},
                                           {.size = theme::type::kLabel, .color = palette::kBlack, .style = eng::FontStyle::Bold,
                                            .raycastTarget = true});
        auto& button = text.gameObject().AddComponent<eng::Button>();
        // The lambda holds a bare pointer to the text, so WhileAlive ties the call to the text
        // still existing.
        button.onClick.Add(testTool,
                           eng::WhileAlive(text, [tool = &testTool, txt = &text] { tool->OnBtnTypeText(*txt); }));
    }
}

}  // namespace

void BuildTestTool(eng::SceneObject& parent) {
    eng::SceneObject& root = eng::ui::NewStretched(parent, "TestTool");
    TestTool& testTool = root.AddComponent<TestTool>();
    NewSwitch(root, "btnShowTool", 280, "TEST", palette::kBackRed, palette::kWhite)
        .onClick.Add(testTool, [tool = &testTool] { tool->ShowSetResultTool(); });
    // Parented to the root, not to the panel, where it would count among the card positions.
    eng::Button& flush = NewSwitch(root, "btnSetFlush", 140, "FLUSH", palette::kWhite, palette::kBlack);
    // The button's own click event dies with it, so the button needs no guard.
    flush.onClick.Add(testTool, [tool = &testTool, btn = &flush] { tool->OnBtnSetFlush(*btn); });

    // Its only children are the five columns: the tool finds a rank's position by its column's index.
    eng::Image& panel = eng::ui::NewImage(root, "tool", kPanel, {.color = theme::kViewSolid});
    testTool.tool = panel.gameObject();
    for (int position = 0; position < TestTool::kPositions; ++position) BuildColumn(testTool, panel.gameObject(), position);
}
