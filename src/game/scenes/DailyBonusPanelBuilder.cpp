/*
 * Builds the daily bonus panel as a tree of UI objects and hands the pieces that the
 * UIDailyBonusPanel component works with to its fields. The cards, the amounts and the ticks are
 * three separate layers of equal size, and CardCentre gives them the same point for a given day,
 * so they line up without being children of one another. Later siblings are drawn over earlier
 * ones, so the order of the build calls decides what covers what.
 */
#include "game/scenes/DailyBonusPanelBuilder.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/ArtNames.h"
#include "game/art/Palette.h"
#include "game/bonuses/UIDailyBonusPanel.h"
#include "game/scenes/BonusParts.h"
#include "game/scenes/PanelParts.h"
#include "game/scenes/SpriteOrColour.h"
#include "game/scenes/Theme.h"

namespace {
namespace names = art::names;
namespace palette = art::palette;
using bonus_parts::Picture;
using eng::Vec2;

constexpr Vec2 kPanelSize{640, 820};
constexpr Vec2 kCardSize{134, 170};
// The pitch less the 134 wide card leaves 12 between neighbours, and a row of four spans 3 * 146 +
// 134 = 572, inside the 640 wide panel.
constexpr float kCardPitch = 146;
constexpr float kFirstRowY = 150;
constexpr float kSecondRowY = -40;
// Drawn 8 below the card's centre, a tick spans -32 to 16 in height, between the top of the
// amount's box at -34 and the bottom of the day label's box at 41.
constexpr Vec2 kTickSize{48, 48};

// Four cards on the first row and three on the second; the seventh day's reward in white.
Vec2 CardCentre(int day) {
    // The 1.5 centres an even row: day 0 lands at -219 and day 3 at 219. The row of three is
    // centred on day 5, so day 4 lands at -146 and day 6 at 146.
    if (day < 4) return {(static_cast<float>(day) - 1.5f) * kCardPitch, kFirstRowY};
    return {(static_cast<float>(day - 4) - 1) * kCardPitch, kSecondRowY};
}

// The loop runs to the panel's kLadderSteps, but CardCentre has places for seven days only: an
// eighth card would be centred at 292 and stick out of the panel on the right.
eng::SceneObject& BuildDayCards(eng::SceneObject& body) {
    eng::SceneObject& days = eng::ui::NewObject(body, "objDays", {.size = kPanelSize});
    for (int day = 0; day < UIDailyBonusPanel::kLadderSteps; ++day) {
        const bool last = day == UIDailyBonusPanel::kLadderSteps - 1;
        eng::SceneObject& card =
            eng::ui::NewImage(days, "objDay_" + std::to_string(day), {.at = CardCentre(day), .size = kCardSize},
                              Picture(names::kPanel, palette::kNavy))
                .gameObject();
        // Today's card is lit gold; the panel shows the light on one card only.
        eng::ui::NewImage(card, UIDailyBonusPanel::kTodayLightName, {.size = kCardSize}, Picture(names::kGameTile, palette::kRoyal))
            .gameObject()
            .SetActive(false);
        // The label and the coin come after the light, so they stay readable on top of it when the
        // card is lit.
        eng::ui::NewText(card, "txtDay", "DAY " + std::to_string(day + 1), {.at = {0, 58}, .size = {120, 34}},
                         theme::Bold(theme::type::kCaption, last ? palette::kWhite : palette::kSky));
        eng::ui::NewImage(card, "imgCoin", {.at = {0, 6}, .size = {56, 56}}, Picture(names::kCoin, palette::kGold));
    }
    return days;
}

// Each of the two parents gets one child per day in day order, so a child's index is its day. An
// extra child, or another order, would break that match.
void BuildLadder(UIDailyBonusPanel& panel, eng::SceneObject& body) {
    eng::SceneObject& texts = eng::ui::NewObject(body, "txtParent", {.size = kPanelSize});
    eng::SceneObject& hooks = eng::ui::NewObject(body, "hookParent", {.size = kPanelSize});
    for (int day = 0; day < UIDailyBonusPanel::kLadderSteps; ++day) {
        const Vec2 at = CardCentre(day);
        eng::Text& amount = eng::ui::NewText(texts, "txtLadder_" + std::to_string(day), "0",
                                             {.at = at + Vec2{0, -52}, .size = {122, 36}}, theme::Bold(theme::type::kLabel, palette::kGold));
        amount.SetShadow(palette::kShadow);
        // On the coin's lower right, clear of the day's label and its amount.
        eng::ui::NewImage(hooks, "imgHook_" + std::to_string(day), {.at = at + Vec2{34, -8}, .size = kTickSize},
                          Picture(names::kTick, palette::kFeltLight));
    }
    panel.txtParent = texts;
    panel.hookParent = hooks;
}

void BuildCollect(UIDailyBonusPanel& panel, eng::SceneObject& body) {
    eng::ui::NewText(body, "txtTodayLabel", "TODAY'S BONUS", {.at = {0, -170}, .size = {400, 40}},
                     theme::Bold(theme::type::kLabel, palette::kSky));
    eng::ui::NewImage(body, "imgTodayCoin", {.at = {-150, -228}, .size = {64, 64}}, Picture(names::kCoin, palette::kGold));
    eng::Text& amount = eng::ui::NewText(body, "txtDailyBonus", "0", {.at = {30, -228}, .size = {300, 70}},
                                         theme::Bold(theme::type::kDisplay, palette::kWhite));
    amount.SetOutline(palette::kGoldDark, 3);
    panel.txtDailyBonus = amount;
    // Under the button and no wider, so it reads only once today's bonus is collected.
    eng::ui::NewText(body, "txtComeBack", "COME BACK TOMORROW FOR MORE!", {.at = {0, -328}, .size = {300, 44}},
                     theme::Bold(theme::type::kLabel, palette::kGold));
    const eng::Ref<UIDailyBonusPanel> owner(panel);
    // Made after the text that shares its centre, since the later sibling is drawn on top. The
    // handler tests its reference at each click and does nothing when the panel is gone.
    panel.btnCollect = bonus_parts::NewGlossyButton(body, "btnCollect", {.at = {0, -328}, .size = {320, 100}},
                                                    names::kButtonGreen, palette::kFeltLight, "COLLECT", [owner] {
                                                        if (owner) owner->OnBtnCollect();
                                                    });
}
}  // namespace

// The component is added while its references are still empty. They are filled here and by
// BuildLadder and BuildCollect, so the panel must not use them before this function has returned.
UIDailyBonusPanel& BuildDailyBonusPanel(eng::SceneObject& parent) {
    eng::SceneObject& body = panel_parts::NewPanelBody(parent, "UIDailyBonusPanel", kPanelSize);
    UIDailyBonusPanel& panel = body.AddComponent<UIDailyBonusPanel>();
    panel_parts::NewTitle(body, "txtDailyTitle", "DAILY BONUS", 90);
    eng::ui::NewText(body, "txtDailyInfo", "Come back every day: the bonus grows for 7 days in a row!",
                     {.at = {0, 268}, .size = {560, 34}}, theme::Bold(theme::type::kSmall, palette::kSky));
    panel.dayParent = BuildDayCards(body);
    BuildLadder(panel, body);
    BuildCollect(panel, body);
    const eng::Ref<UIDailyBonusPanel> owner(panel);
    panel_parts::NewCloseButton(body, [owner] {
        if (owner) owner->ClosePanel();
    });
    return panel;
}
