/*
 * Builds the lobby's daily bonus and deals buttons, and the timed collect bar with its countdown,
 * step markers and explaining bubble. The lobby buttons look up their panel or popups at each tap
 * and badge check, so those may be created later or be absent. The bar's parts are wired to one
 * UITimeCollect instead: the builders store the pieces in it, and the taps call back into it
 * through a checked reference.
 */
#include "game/scenes/BonusControlsBuilder.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/ArtNames.h"
#include "game/art/Palette.h"
#include "game/bonuses/PopupsControl.h"
#include "game/bonuses/TimeCollectGame.h"
#include "game/bonuses/UIDailyBonusPanel.h"
#include "game/bonuses/UITimeCollect.h"
#include "game/scenes/BonusParts.h"
#include "game/scenes/SpriteOrColour.h"
#include "game/scenes/Theme.h"

namespace {
namespace names = art::names;
namespace palette = art::palette;
using bonus_parts::Picture;
using eng::Vec2;

constexpr float kControlY = 352;
// Used with both signs, so the two controls mirror each other about the middle of the lobby.
constexpr float kControlX = 292;
constexpr Vec2 kControlSize{104, 104};
constexpr Vec2 kBarSize{620, 116};
constexpr float kBarY = -536;
// Distance between marker centres; with markers 24 wide it leaves gaps of 6.
constexpr float kMarkerPitch = 30;

// Shared shape of the two lobby controls. The caption is a child of the button centred 64 below
// its middle, so it starts about at the lower edge, 52 below, and moves with the button. The
// caller adds the tap action and badge.
eng::Button& NewLobbyControl(eng::SceneObject& lobby, const char* name, float x, const char* sprite,
                             const char* caption) {
    eng::Button& button = eng::ui::NewButton(lobby, name, {.at = {x, kControlY}, .size = kControlSize},
                                             SpriteOrColour(sprite, palette::kRoyal));
    eng::Text& label = eng::ui::NewText(button.gameObject(), "txtLabel", caption,
                                        {.at = {0, -64}, .size = {130, 30}}, theme::Bold(theme::type::kCaption, palette::kGold));
    label.SetOutline(palette::kNavyDark, 2);
    return button;
}

// The timed bonus explained, with where it stands now; a tap on it, beside it or the back key closes it.
void BuildBubble(UITimeCollect& view, eng::SceneObject& bar) {
    // Centred 172 above the bar's middle and 214 high, the bubble ends at 65, which clears the
    // bar's upper edge at 58 by 7.
    eng::Button& bubble = eng::ui::NewButton(bar, "BS", {.at = {0, 172}, .size = {600, 214}},
                                             SpriteOrColour(names::kPanel, palette::kNavy));
    eng::ui::NewText(bubble.gameObject(), "txtBSTitle", "FREE COINS EVERY FEW MINUTES", {.at = {0, 66}, .size = {540, 40}},
                     theme::Bold(theme::type::kLabel, palette::kGold));
    eng::Text& info = eng::ui::NewText(
        bubble.gameObject(), "txtBSInfo",
        "Collect four coin bonuses in a row, each a little later than the last, then spin the BONUS WHEEL!",
        {.at = {0, 4}, .size = {540, 80}}, {.size = theme::type::kCaption, .color = palette::kWhite, .wrap = true});
    info.SetLineSpacing(1.1f);
    view.txtBSState = eng::ui::NewText(bubble.gameObject(), "txtBSState", "", {.at = {0, -62}, .size = {540, 36}},
                                       theme::Bold(theme::type::kCaption, palette::kSky));
    // The handler captures a Ref instead of the plain reference, so it can test whether the view
    // still exists before calling it.
    const eng::Ref<UITimeCollect> owner(view);
    bubble.onClick.Add([owner] {
        if (owner) owner->ShowBS(false);
    });
    view.BS = bubble.gameObject();
    // Hidden from the start; btnFree and btnBS both ask for it through ShowBS(true).
    bubble.gameObject().SetActive(false);
}

void BuildMarkers(UITimeCollect& view, eng::SceneObject& bar) {
    eng::SceneObject& markers = eng::ui::NewObject(bar, "collectPointTrans", {.at = {-30, -38}, .size = {150, 28}});
    // Subtracting 2 centres a row of five: steps 0 to 4 land at -60, -30, 0, 30 and 60. The 2 does
    // not follow kSteps, so another number of steps needs another offset and perhaps a wider
    // holder.
    for (int step = 0; step < UITimeCollect::kSteps; ++step)
        eng::ui::NewImage(markers, "imgCollectPoint_" + std::to_string(step),
                          {.at = {(static_cast<float>(step) - 2) * kMarkerPitch, 0}, .size = {24, 24}},
                          Picture(names::kCollectNormal, palette::kNavyDark));
    view.collectPointTrans = markers;
    // Both marker looks are handed to the view, while each marker starts with the normal one.
    view.sprCollectNormal = eng::SpriteLibrary::Get().Find(names::kCollectNormal);
    view.sprCollectOver = eng::SpriteLibrary::Get().Find(names::kCollectOver);
}
}  // namespace

void BuildBonusControls(eng::SceneObject& lobby) {
    eng::Button& daily = NewLobbyControl(lobby, "btnDailyBonus", -kControlX, names::kGift, "DAILY");
    // Looks the panel up when tapped, not now, so the lobby can be built first; without a panel
    // the tap does nothing.
    daily.onClick.Add([] {
        if (auto* panel = UIDailyBonusPanel::instance().get()) panel->ShowPanel(true);
    });
    // The test for a panel comes first, so a missing one means no badge instead of a call through
    // null.
    bonus_parts::AddBadge(daily.gameObject(), [] {
        const UIDailyBonusPanel* panel = UIDailyBonusPanel::instance().get();
        return panel && panel->IsCollectableToday();
    });
    eng::Button& deals = NewLobbyControl(lobby, "btnDeals", kControlX, names::kDeals, "DEALS");
    deals.onClick.Add([] {
        if (PopupsControl* popups = PopupsControl::Instance()) popups->ShowDealNow();
    });
    // Follows the same rule as the daily badge: without popups there is nothing to offer and the
    // badge stays away.
    bonus_parts::AddBadge(deals.gameObject(), [] {
        PopupsControl* popups = PopupsControl::Instance();
        return popups && popups->HasDealNow();
    });
}

// Anchors the bar to the bottom edge and adds the view component before any child, because the
// child builders and tap handlers need it to store pieces in or call.
void BuildTimeCollect(eng::SceneObject& screens) {
    eng::SceneObject& bar = eng::ui::NewImage(screens, "UITimeCollect", {.at = {0, kBarY}, .size = kBarSize, .edge = eng::ui::Edge::Bottom},
                                              SpriteOrColour(names::kCoinPlate, palette::kNavyDark, false))
                                .gameObject();
    UITimeCollect& view = bar.AddComponent<UITimeCollect>();
    // One checked reference shared by the handlers below, each of which keeps its own copy after
    // this function returns.
    const eng::Ref<UITimeCollect> owner(view);
    eng::ui::NewImage(bar, "imgCoin", {.at = {-262, 0}, .size = {78, 78}}, Picture(names::kCoin, palette::kGold));
    eng::Text& countdown = eng::ui::NewText(bar, "txtTimeShow", "", {.at = {-30, 14}, .size = {300, 72}},
                                            {.size = theme::type::kLabel, .color = palette::kGold, .style = eng::FontStyle::Bold,
                                             .bestFit = true});
    countdown.SetShadow(palette::kShadow);
    view.txtTimeShow = countdown;
    BuildMarkers(view, bar);
    // Under the collect button, so it reads only while the next step is on its way;
    // a tap on it tells where the timed bonus stands.
    eng::Button& free = eng::ui::NewButton(bar, "btnFree", {.at = {208, 0}, .size = {160, 80}}, {.color = eng::Color::Clear()},
                                           "FREE\nCOINS", {.size = theme::type::kCaption, .color = palette::kSky,
                                                            .style = eng::FontStyle::Bold});
    free.onClick.Add([owner] {
        if (owner) owner->ShowBS(true);
    });
    // Has the same centre and height as btnFree and is 20 wider, so while visible it covers that
    // button fully and takes its taps. It must be created after btnFree for this to hold.
    view.btnCollect = bonus_parts::NewGlossyButton(bar, "btnCollect", {.at = {208, 0}, .size = {180, 80}},
                                                   names::kButtonGreen, palette::kFeltLight, "COLLECT", [owner] {
                                                       if (owner) owner->OnBtnCollect();
                                                   });
    // Sits on the bar's upper left corner and does the same as a tap on btnFree, but stays
    // reachable while the collect button covers that one.
    eng::Button& info = eng::ui::NewButton(bar, "btnBS", {.at = {-292, 40}, .size = {40, 40}},
                                           SpriteOrColour(names::kInfo, palette::kRoyal), "i", theme::Bold(theme::type::kCaption, palette::kWhite));
    info.onClick.Add([owner] {
        if (owner) owner->ShowBS(true);
    });
    // Built after the bar's visible parts so that the open bubble draws over them.
    BuildBubble(view, bar);
    view.tcGame = eng::ui::NewObject(bar, "tcGame").AddComponent<TimeCollectGame>();
}
