#include "game/scenes/SettingPanelBuilder.h"

#include <array>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/art/ArtNames.h"
#include "game/art/Palette.h"
#include "game/presentation/UISettingPanel.h"
#include "game/lobby/UIStatsPanel.h"
#include "game/scenes/PanelParts.h"
#include "game/scenes/SpriteOrColour.h"
#include "game/scenes/Theme.h"
#include "game/store/RateApp.h"

namespace {
namespace palette = art::palette;
using eng::Vec2;

struct SwitchRow {
    const char* label;
    const char* text;
    const char* button;
    eng::Ref<eng::Button> UISettingPanel::*field;
    void (UISettingPanel::*onClick)();  // null: shown as stored, not changed here
    const char* caption = nullptr;      // a switch of more than two ways names its state instead of a toggle
    const char* why = nullptr;          // a row that cannot be changed here says why in place of its switch
};

// Top to bottom; a new switch is one more row.
const std::array kSwitches{
    SwitchRow{"txtMusic", "MUSIC", "btnMusic", &UISettingPanel::btnMusic, &UISettingPanel::OnBtnMusic},
    SwitchRow{"txtSound", "SOUND", "btnSound", &UISettingPanel::btnSound, &UISettingPanel::OnBtnSound},
    // Kept as stored; this game neither changes nor uses it, so the row says so instead of a dead switch.
    SwitchRow{"txtNotifi", "NOTIFICATION", "btnNotifi", &UISettingPanel::btnNotifi, nullptr, nullptr,
              "Not available on this device"},
    SwitchRow{"txtTrainer", "TRAINER", "btnTrainer", &UISettingPanel::btnTrainer, &UISettingPanel::OnBtnTrainer},
    SwitchRow{"txtFourColorDeck", "4-COLOR DECK", "btnFourColorDeck", &UISettingPanel::btnFourColorDeck,
              &UISettingPanel::OnBtnFourColorDeck},
    SwitchRow{"txtDealSpeed", "DEAL SPEED", "btnDealSpeed", &UISettingPanel::btnDealSpeed, &UISettingPanel::OnBtnDealSpeed,
              "NORMAL"},
};

constexpr float kPanelWidth = 560;
constexpr float kTitleHeight = 80;
constexpr float kRowPitch = 104;
constexpr Vec2 kSwitchSize{150, 64};
constexpr float kLabelWidth = 280;
constexpr float kLabelX = -90;
constexpr float kWhyWidth = 440;
constexpr Vec2 kRateSize{236, 84};
constexpr float kPanelButtonX = 128;
constexpr float kMargin = 40;  // above the first row and below the rate button

// With six rows: 80 + 40 + 6 * 104 + 84 + 40 = 868. The button row counts through kRateSize.y.
float PanelHeight() {
    return kTitleHeight + kMargin + static_cast<float>(kSwitches.size()) * kRowPitch + kRateSize.y + kMargin;
}

// Rows hang from the title down, the rate button below the last.
float RowY(int index) { return PanelHeight() / 2 - kTitleHeight - kMargin - kRowPitch * (static_cast<float>(index) + 0.5f); }

eng::Button& BuildSwitch(eng::SceneObject& body, const SwitchRow& row, int index) {
    const float y = RowY(index);
    eng::ui::NewText(body, row.label, row.text, {.at = {kLabelX, y}, .size = {kLabelWidth, kSwitchSize.y}},
                     {.size = theme::type::kBody, .alignment = eng::TextAnchor::MiddleLeft, .style = eng::FontStyle::Bold, .bestFit = true});
    const eng::ui::Place place{.at = {160, y}, .size = kSwitchSize};
    if (!row.caption) return eng::ui::NewButton(body, row.button, place, SpriteOrColour(art::names::kToggleOn, palette::kFeltLight));
    const theme::ButtonStyle& style = theme::kBlueButton;
    return eng::ui::NewButton(body, row.button, place, SpriteOrColour(style.sprite, style.fallback), row.caption,
                              theme::Bold(theme::type::kLabel, style.caption));
}

void BuildSwitches(eng::SceneObject& body, UISettingPanel& panel) {
    for (std::size_t i = 0; i < kSwitches.size(); ++i) {
        const SwitchRow& row = kSwitches[i];
        eng::Button& button = BuildSwitch(body, row, static_cast<int>(i));
        panel.*row.field = button;
        if (row.onClick) {
            button.onClick.Add(panel, [owner = &panel, onClick = row.onClick] { (owner->*onClick)(); });
            continue;
        }
        button.SetInteractable(false);
        if (!row.why) continue;
        button.gameObject().SetActive(false);
        // Under the row's label, where the switch would have been read.
        const float labelLeft = kLabelX - kLabelWidth / 2;
        eng::ui::NewText(body, std::string(row.label) + "Why", row.why,
                         {.at = {labelLeft + kWhyWidth / 2, RowY(static_cast<int>(i)) - 32}, .size = {kWhyWidth, 28}},
                         {.size = theme::type::kCaption, .color = palette::kSky, .alignment = eng::TextAnchor::MiddleLeft});
    }
}

// One of the two buttons under the switches, RATE US on the left.
eng::Button& BuildPanelButton(eng::SceneObject& body, std::string name, float x, const theme::ButtonStyle& style,
                              std::string caption) {
    // Half a pitch below the last row's centre is the end of the rows, and half a button more is
    // this centre: -258 - 52 - 42 = -352 with six rows. The button then ends at -394, which leaves
    // kMargin above the panel's edge at -434.
    const float y = RowY(static_cast<int>(kSwitches.size()) - 1) - kRowPitch / 2 - kRateSize.y / 2;
    return eng::ui::NewButton(body, std::move(name), {.at = {x, y}, .size = kRateSize}, SpriteOrColour(style.sprite, style.fallback),
                              std::move(caption), theme::Bold(theme::type::kLabel, style.caption));
}
}  // namespace

UISettingPanel& BuildSettingPanel(eng::SceneObject& parent) {
    eng::SceneObject& body = panel_parts::NewPanelBody(parent, "UISettingPanel", {kPanelWidth, PanelHeight()});
    UISettingPanel& panel = body.AddComponent<UISettingPanel>();
    panel.sprToggleOn = eng::SpriteLibrary::Get().Find(art::names::kToggleOn);
    panel.sprToggleOff = eng::SpriteLibrary::Get().Find(art::names::kToggleOff);
    panel_parts::NewTitle(body, "txtSettingTitle", "SETTINGS", kTitleHeight);
    BuildSwitches(body, panel);
    eng::Button& rate = BuildPanelButton(body, "btnRate", -kPanelButtonX, theme::kGoldButton, "RATE US");
    rate.onClick.Add(panel, [owner = &panel] {
        owner->ClosePanel();
        if (RateApp::instance()) RateApp::instance()->OpenLocalRateForm();
    });
    panel.btnStats = BuildPanelButton(body, "btnStats", kPanelButtonX, theme::kBlueButton, "STATISTICS");
    // Over the settings, which are there again when the statistics close.
    panel.btnStats->onClick.Add([] {
        if (UIStatsPanel::instance()) UIStatsPanel::instance()->ShowPanel(true);
    });
    panel_parts::NewCloseButton(body, eng::WhileAlive(panel, [owner = &panel] { owner->ClosePanel(); }));
    return panel;
}
