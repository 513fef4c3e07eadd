/*
 * Builds one popup for each row of kOffers, under a single root that carries PopupsControl. A row
 * supplies the texts, the kind and the coin pack; BuildPopup turns it into a panel, and FieldOf
 * picks the control's field that keeps the panel. The buttons hold a kind or a pack rather than a
 * pointer, and look up the shop or the control at the moment they are pressed.
 */
#include "game/scenes/PopupsBuilder.h"

#include <array>
#include <cstdint>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/art/ArtNames.h"
#include "game/art/Palette.h"
#include "game/bonuses/PopupsControl.h"
#include "game/bonuses/TimeView.h"
#include "game/scenes/BonusParts.h"
#include "game/scenes/PanelParts.h"
#include "game/scenes/Theme.h"
#include "game/store/IAPManager.h"
#include "game/store/ProductId.h"

namespace {
namespace names = art::names;
namespace palette = art::palette;
using bonus_parts::Picture;

constexpr eng::Vec2 kPopupSize{600, 720};

// One popup's data. The pack decides both the coin amount shown and what the buy button orders, so
// the two cannot drift apart.
struct Offer {
    KindofPopups kind;
    const char* object;
    const char* title;
    const char* text;
    ProductId pack;
};

// Each kind needs a row: if the count grew without one, the last entry would be zeroed, with null
// names and texts. Rows are matched to fields by kind, so their order sets only the build order.
constexpr std::array<Offer, kKindofPopupsCount> kOffers{{
    {KindofPopups::Super, "GO_Super", "SUPER DEAL", "Only in the first week of the month, Wednesday to Friday!",
     ProductId::kp_coin4},
    {KindofPopups::Special, "GO_Special", "SPECIAL OFFER", "A Wednesday and Friday treat, until midnight.",
     ProductId::kp_coin2},
    {KindofPopups::Limited, "GO_Limited", "LIMITED OFFER", "Thursdays only: our biggest pack, gone at midnight!",
     ProductId::kp_coin6},
    {KindofPopups::Welcome, "GO_Welcome", "WELCOME PACK", "A warm welcome to the tables: start with a full stack!",
     ProductId::kp_coin1},
    {KindofPopups::HotWeekend, "GO_HotWeekend", "HOT WEEKEND", "All weekend long, Friday to Sunday.",
     ProductId::kp_coin5},
    {KindofPopups::HappyHour, "GO_HappyHour", "HAPPY HOUR", "Wednesday and Thursday afternoons, until midnight.",
     ProductId::kp_coin3},
}};

// The time text starts empty and takes its name from PopupsControl, so both sides use the same
// one. TimeView sits on the text's own object and is told which popup it counts for.
void BuildCountdown(eng::SceneObject& body, KindofPopups kind) {
    eng::ui::NewText(body, "txtEnds", "OFFER ENDS IN", {.at = {0, -150}, .size = {400, 34}}, theme::Bold(theme::type::kCaption, palette::kSky));
    eng::Text& time = eng::ui::NewText(body, PopupsControl::kTimeChildName, "", {.at = {0, -196}, .size = {400, 56}},
                                       theme::Bold(theme::type::kHeadline, palette::kWhite));
    time.SetOutline(palette::kNavyDark, 3);
    time.gameObject().AddComponent<TimeView>().kindofPopups = kind;
}

eng::SceneObject& BuildPopup(eng::SceneObject& root, const Offer& offer) {
    eng::SceneObject& body = panel_parts::NewPanelBody(root, offer.object, kPopupSize);
    panel_parts::NewTitle(body, "txtPopTitle", offer.title, 96);
    eng::ui::NewImage(body, "imgOffer", {.at = {0, 170}, .size = {170, 170}}, Picture(names::kDeals, palette::kGold));
    eng::ui::NewImage(body, "imgCoin", {.at = {-170, 40}, .size = {64, 64}}, Picture(names::kCoin, palette::kGold));
    // The result of PackOf is used unchecked, so a pack named in kOffers has to be one it can
    // find.
    eng::Text& coins = eng::ui::NewText(body, "txtCoins", eng::NumberFormat::N0(PackOf(offer.pack)->coins),
                                        {.at = {30, 40}, .size = {320, 76}}, theme::Bold(theme::type::kDisplay, palette::kGold));
    coins.SetOutline(palette::kGoldDark, 3);
    eng::ui::NewText(body, "txtOffer", offer.text, {.at = {0, -54}, .size = {520, 80}},
                     {.size = theme::type::kCaption, .color = palette::kWhite, .wrap = true});
    // The welcome offer has no end time to show, so it gets neither the caption nor a TimeView.
    if (offer.kind != KindofPopups::Welcome) BuildCountdown(body, offer.kind);
    bonus_parts::NewGlossyButton(body, "btnBuy", {.at = {0, -282}, .size = {320, 100}}, names::kButtonGold,
                                 palette::kGold, "BUY NOW", [pack = offer.pack] {
                                     // Without a shop instance the press does nothing.
                                     if (IAPManager::instance) IAPManager::instance->BuyProducts(pack);
                                 });
    panel_parts::NewCloseButton(body, [kind = offer.kind] {
        if (PopupsControl* popups = PopupsControl::Instance()) popups->ClosePop(kind);
    });
    return body;
}

// Returns a reference, so the caller can assign the new popup straight into the control. HappyHour
// leaves the switch and shares the final return, as would a kind that has no case: a new kind
// without one would overwrite GO_HappyHour.
eng::Ref<eng::SceneObject>& FieldOf(PopupsControl& control, KindofPopups kind) {
    switch (kind) {
        case KindofPopups::Super: return control.GO_Super;
        case KindofPopups::Special: return control.GO_Special;
        case KindofPopups::Limited: return control.GO_Limited;
        case KindofPopups::Welcome: return control.GO_Welcome;
        case KindofPopups::HotWeekend: return control.GO_HotWeekend;
        case KindofPopups::HappyHour: break;
    }
    return control.GO_HappyHour;
}
}  // namespace

void BuildPopups(eng::SceneObject& parent) {
    eng::SceneObject& root = eng::ui::NewStretched(parent, PopupsControl::kObjectName);
    PopupsControl& control = root.AddComponent<PopupsControl>();
    // Made before the popups, so that it is drawn behind them and dims just what lies under the
    // root.
    control.Mask = eng::ui::NewMask(root, "Mask", theme::kDimDeep).gameObject();
    for (const Offer& offer : kOffers) FieldOf(control, offer.kind) = BuildPopup(root, offer);
}
