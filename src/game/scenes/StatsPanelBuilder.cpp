/*
 * Builds the statistics panel as a column of text blocks, a reset button and a hidden-or-shown
 * confirmation group over that button. The blocks start empty and are stored in UIStatsPanel for
 * it to fill. Reset goes through two steps: the button calls OnBtnReset, and the answers call
 * OnConfirmReset with true or false.
 */
#include "game/scenes/StatsPanelBuilder.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/art/ArtNames.h"
#include "game/art/Palette.h"
#include "game/progress/UIStatsPanel.h"
#include "game/scenes/PanelParts.h"
#include "game/scenes/SpriteOrColour.h"
#include "game/scenes/Theme.h"

namespace {
namespace palette = art::palette;
using eng::Vec2;

constexpr Vec2 kPanelSize{680, 1000};
constexpr float kTitleHeight = 90;
constexpr float kBlockHeight = 112;
constexpr float kBlockGap = 16;
constexpr float kTextWidth = 620;
constexpr Vec2 kButtonSize{220, 80};
// Measured from the panel's centre: -500 + 70 = -430, the shared height of the reset button and
// the two answers.
constexpr float kButtonsY = -kPanelSize.y / 2 + 70;

// Index 0 is the top block, centred at 500 - 90 - 56 = 354, and each next one lies 112 + 16 = 128
// lower, so index 5 is at -286. The position does not depend on how much text a block holds.
eng::Text& NewBlock(eng::SceneObject& body, std::string name, int index, eng::Color colour) {
    const float top = kPanelSize.y / 2 - kTitleHeight - kBlockHeight / 2;
    const float y = top - (kBlockHeight + kBlockGap) * static_cast<float>(index);
    return eng::ui::NewText(body, std::move(name), "", {.at = {0, y}, .size = {kTextWidth, kBlockHeight}},
                            {.size = theme::type::kCaption, .color = colour, .alignment = eng::TextAnchor::MiddleLeft, .wrap = true});
}

// Callers choose just x, because the buttons share one line at kButtonsY.
eng::Button& NewButton(eng::SceneObject& parent, std::string name, float x, const char* sprite, eng::Color fallback,
                       std::string caption) {
    return eng::ui::NewButton(parent, std::move(name), {.at = {x, kButtonsY}, .size = kButtonSize},
                              SpriteOrColour(sprite, fallback), std::move(caption),
                              {.size = theme::type::kBody, .style = eng::FontStyle::Bold});
}

// Over the reset button: the question and its two answers.
void BuildConfirm(eng::SceneObject& body, UIStatsPanel& panel) {
    // As large as the panel and centred in it, so the children can use the panel's own
    // coordinates. Keeping them in one object lets the question and both answers be shown or
    // hidden together.
    eng::SceneObject& confirm = eng::ui::NewObject(body, "objConfirm", {.size = kPanelSize});
    eng::ui::NewText(confirm, "txtConfirm", "Forget every figure of every game?",
                     {.at = {0, kButtonsY + 70}, .size = {kTextWidth, 44}},
                     {.size = theme::type::kLabel, .color = palette::kGoldLight, .style = eng::FontStyle::Bold});
    NewButton(confirm, "btnResetYes", -130, art::names::kButtonGold, palette::kGold, "YES")
        .onClick.Add(panel, [owner = &panel] { owner->OnConfirmReset(true); });
    NewButton(confirm, "btnResetNo", 130, art::names::kButtonBlue, palette::kRoyal, "NO")
        .onClick.Add(panel, [owner = &panel] { owner->OnConfirmReset(false); });
    // The panel keeps the group, not the answer buttons, whose handlers are already attached.
    panel.objConfirm = confirm;
}
}  // namespace

UIStatsPanel& BuildStatsPanel(eng::SceneObject& parent) {
    eng::SceneObject& body = panel_parts::NewPanelBody(parent, "UIStatsPanel", kPanelSize);
    UIStatsPanel& panel = body.AddComponent<UIStatsPanel>();
    panel_parts::NewTitle(body, "txtStatsTitle", "STATISTICS", kTitleHeight);
    panel.txtTotals = NewBlock(body, "txtTotals", 0, palette::kGoldLight);
    // Block 0 holds the totals, so game i goes to block i + 1.
    for (int i = 0; i < UIStatsPanel::kListedGames; ++i)
        panel.txtGames[static_cast<std::size_t>(i)] =
            NewBlock(body, "txtGames_" + std::to_string(i), i + 1, palette::kCardCream);
    panel.btnReset = NewButton(body, "btnReset", 0, art::names::kButtonBlue, palette::kRoyal, "RESET");
    panel.btnReset->onClick.Add(panel, [owner = &panel] { owner->OnBtnReset(); });
    // Called after the reset button is made, so the answers are drawn above it.
    BuildConfirm(body, panel);
    panel_parts::NewCloseButton(body, eng::WhileAlive(panel, [owner = &panel] { owner->ClosePanel(); }));
    return panel;
}
