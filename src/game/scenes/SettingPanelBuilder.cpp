#include "game/scenes/SettingPanelBuilder.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/art/ArtNames.h"
#include "game/art/Palette.h"
#include "game/presentation/UISettingPanel.h"
#include "game/scenes/PanelParts.h"
#include "game/scenes/SpriteOrColour.h"
#include "game/store/RateApp.h"

namespace {
namespace palette = art::palette;
using eng::Vec2;

constexpr Vec2 kPanelSize{560, 730};
constexpr float kTitleHeight = 80;
constexpr float kFirstRowY = 195;
constexpr int kSwitchRows = 4;
constexpr float kRowPitch = 110;
constexpr Vec2 kSwitchSize{150, 64};
constexpr float kLabelWidth = 280;

struct SwitchRow {
    const char* label;
    const char* text;
    const char* button;
};

eng::Button& BuildSwitch(eng::SceneObject& body, const SwitchRow& row, int index) {
    const float y = kFirstRowY - kRowPitch * static_cast<float>(index);
    eng::ui::NewText(body, row.label, row.text, {.at = {-90, y}, .size = {kLabelWidth, kSwitchSize.y}},
                     {.size = 36, .alignment = eng::TextAnchor::MiddleLeft, .style = eng::FontStyle::Bold});
    return eng::ui::NewButton(body, row.button, {.at = {160, y}, .size = kSwitchSize},
                              SpriteOrColour(art::names::kToggleOn, palette::kFeltLight));
}
}  // namespace

UISettingPanel& BuildSettingPanel(eng::SceneObject& parent) {
    eng::SceneObject& body = panel_parts::NewPanelBody(parent, "UISettingPanel", kPanelSize);
    UISettingPanel& panel = body.AddComponent<UISettingPanel>();
    panel.sprToggleOn = eng::SpriteLibrary::Get().Find(art::names::kToggleOn);
    panel.sprToggleOff = eng::SpriteLibrary::Get().Find(art::names::kToggleOff);
    panel_parts::NewTitle(body, "txtSettingTitle", "SETTINGS", kTitleHeight);
    panel.btnMusic = BuildSwitch(body, {"txtMusic", "MUSIC", "btnMusic"}, 0);
    panel.btnMusic->onClick.Add(panel, [owner = &panel] { owner->OnBtnMusic(); });
    panel.btnSound = BuildSwitch(body, {"txtSound", "SOUND", "btnSound"}, 1);
    panel.btnSound->onClick.Add(panel, [owner = &panel] { owner->OnBtnSound(); });
    // Shown as stored; this game neither changes nor uses it.
    panel.btnNotifi = BuildSwitch(body, {"txtNotifi", "NOTIFICATION", "btnNotifi"}, 2);
    panel.btnNotifi->SetInteractable(false);
    panel.btnTrainer = BuildSwitch(body, {"txtTrainer", "TRAINER", "btnTrainer"}, 3);
    panel.btnTrainer->onClick.Add(panel, [owner = &panel] { owner->OnBtnTrainer(); });
    eng::Button& rate = eng::ui::NewButton(body, "btnRate", {.at = {0, kFirstRowY - kSwitchRows * kRowPitch - 10}, .size = {300, 84}},
                                           SpriteOrColour(art::names::kButtonGold, palette::kGold), "RATE US",
                                           {.size = 34, .style = eng::FontStyle::Bold});
    rate.onClick.Add(panel, [owner = &panel] {
        owner->ClosePanel();
        if (RateApp::instance) RateApp::instance->OpenLocalRateForm();
    });
    panel_parts::NewCloseButton(body, eng::WhileAlive(panel, [owner = &panel] { owner->ClosePanel(); }));
    return panel;
}
