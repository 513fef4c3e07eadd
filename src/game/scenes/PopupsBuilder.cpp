/*
 * Builds one popup per row of a fixed offer table, all of the same size and stacked in the same
 * place under one root. The root carries the PopupsControl, and each finished popup is stored in
 * the control's field for its kind. The buttons hold no popup themselves: they look the control up
 * when pressed and hand it a step, a position or a kind, while the buy button goes to IAPManager
 * with the offer's pack. Each popup has its own pager, so paging looks the same whichever offer is
 * showing.
 */
#include "game/scenes/PopupsBuilder.h"

#include <array>
#include <cstdint>
#include <string>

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
#include "game/scenes/SpriteOrColour.h"
#include "game/scenes/Theme.h"
#include "game/store/IAPManager.h"
#include "game/store/PriceTag.h"
#include "game/store/ProductId.h"

namespace {
namespace names = art::names;
namespace palette = art::palette;
using bonus_parts::Picture;

constexpr eng::Vec2 kPopupSize{600, 800};
// The arrows flank the offer picture at the same height: 236 plus half of 72 reaches 272, inside
// the popup's half width of 300.
constexpr float kArrowX = 236;
constexpr float kArrowY = 170;
constexpr eng::Vec2 kArrowSize{72, 72};
constexpr float kDotsY = -360;
// Shared with PopupsControl, so the dots are built and handled with one spacing.
constexpr float kDotPitch = PopupsControl::kDotPitch;
constexpr float kDotSize = 28;

// The pack decides the coin amount, the price tag and what the buy button asks for, so these three
// cannot disagree.
struct Offer {
    KindofPopups kind;
    const char* object;
    const char* title;
    const char* text;
    ProductId pack;
};

// A new kind needs a row here. The array is sized by kKindofPopupsCount, so a missing row would
// still compile as a zeroed entry, whose null object name cannot be turned into the std::string
// that NewPanelBody takes.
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

// The two lines fit between the offer text, which ends at -94, and the buy button, whose top is at
// -232: they run from -133 down to -224.
void BuildCountdown(eng::SceneObject& body, KindofPopups kind) {
    eng::ui::NewText(body, "txtEnds", "OFFER ENDS IN", {.at = {0, -150}, .size = {400, 34}}, theme::Bold(theme::type::kCaption, palette::kSky));
    eng::Text& time = eng::ui::NewText(body, PopupsControl::kTimeChildName, "", {.at = {0, -196}, .size = {400, 56}},
                                       theme::Bold(theme::type::kHeadline, palette::kWhite));
    time.SetOutline(palette::kNavyDark, 3);
    time.gameObject().AddComponent<TimeView>().kindofPopups = kind;
}

// Asked for at each press instead of being captured, so a button pressed while there is no control
// does nothing.
PopupsControl* Control() { return PopupsControl::Instance(); }

void NewArrow(eng::SceneObject& pager, const char* name, float x, const char* sprite, int step) {
    eng::Button& arrow = eng::ui::NewButton(pager, name, {.at = {x, kArrowY}, .size = kArrowSize},
                                            SpriteOrColour(sprite, palette::kRoyal));
    arrow.onClick.Add([step] {
        if (PopupsControl* popups = Control()) popups->PageDeals(step);
    });
}

// A dot per offer open now, each a tap target wider than it looks; PopupsControl shows as many as there are.
void NewDots(eng::SceneObject& pager) {
    // Centres the whole row on x = 0. With six kinds the first dot sits 2.5 pitches to the left
    // and the last 2.5 to the right; the targets are one pitch wide, so they touch without
    // overlapping.
    const float first = -kDotPitch * (kKindofPopupsCount - 1) / 2.0f;
    for (int i = 0; i < kKindofPopupsCount; ++i) {
        eng::Button& target = eng::ui::NewButton(pager, PopupsControl::kDotName + std::to_string(i),
                                                 {.at = {first + kDotPitch * static_cast<float>(i), kDotsY},
                                                  .size = {kDotPitch, kDotPitch}},
                                                 {.color = eng::Color::Clear()});
        eng::ui::NewImage(target.gameObject(), PopupsControl::kDotPictureName, {.size = {kDotSize, kDotSize}},
                          Picture(names::kCollectOver, palette::kSky));
        target.onClick.Add([i] {
            if (PopupsControl* popups = Control()) popups->ShowDealAt(static_cast<std::size_t>(i));
        });
    }
}

void BuildPager(eng::SceneObject& body) {
    // As large as the popup and centred in it, so arrow and dot positions read as popup
    // coordinates.
    eng::SceneObject& pager = eng::ui::NewObject(body, PopupsControl::kPagerName, {.size = kPopupSize});
    NewArrow(pager, PopupsControl::kPrevName, -kArrowX, names::kArrowLeft, -1);
    NewArrow(pager, PopupsControl::kNextName, kArrowX, names::kArrowRight, 1);
    NewDots(pager);
}

// The pack's price on the buy control, as in the store.
void BuildBuyButton(eng::SceneObject& body, ProductId pack) {
    eng::Button& buy = bonus_parts::NewGlossyButton(body, "btnBuy", {.at = {0, -282}, .size = {320, 100}},
                                                    names::kButtonGold, palette::kGold, "BUY", [pack] {
                                                        if (IAPManager::instance()) IAPManager::instance()->BuyProducts(pack);
                                                    });
    // The tag goes on the button's caption object, found by name. Without such a child the button
    // still buys, but carries no PriceTag.
    if (eng::SceneObject* caption = buy.gameObject().Find("Text")) caption->AddComponent<PriceTag>().pack = pack;
}

eng::SceneObject& BuildPopup(eng::SceneObject& root, const Offer& offer) {
    eng::SceneObject& body = panel_parts::NewPanelBody(root, offer.object, kPopupSize);
    panel_parts::NewTitle(body, "txtPopTitle", offer.title, 96);
    eng::ui::NewImage(body, "imgOffer", {.at = {0, 170}, .size = {170, 170}}, Picture(names::kDeals, palette::kGold));
    eng::ui::NewImage(body, "imgCoin", {.at = {-170, 40}, .size = {64, 64}}, Picture(names::kCoin, palette::kGold));
    // The result of PackOf is used unchecked, so every pack in kOffers has to be one that it
    // finds.
    eng::Text& coins = eng::ui::NewText(body, "txtCoins", eng::NumberFormat::N0(PackOf(offer.pack)->coins),
                                        {.at = {30, 40}, .size = {320, 76}}, theme::Bold(theme::type::kDisplay, palette::kGold));
    coins.SetOutline(palette::kGoldDark, 3);
    eng::ui::NewText(body, "txtOffer", offer.text, {.at = {0, -54}, .size = {520, 80}},
                     {.size = theme::type::kCaption, .color = palette::kWhite, .wrap = true});
    // The welcome offer's text names no end, so it gets no countdown.
    if (offer.kind != KindofPopups::Welcome) BuildCountdown(body, offer.kind);
    BuildBuyButton(body, offer.pack);
    BuildPager(body);
    panel_parts::NewCloseButton(body, [kind = offer.kind] {
        if (PopupsControl* popups = Control()) popups->ClosePop(kind);
    });
    return body;
}

// Returns the field itself, so the caller can assign through it. HappyHour leaves the switch for
// the last return, which also catches a kind without a case: a new one forgotten here would
// overwrite GO_HappyHour.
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
    // Added before the loop, which writes each popup into its fields.
    PopupsControl& control = root.AddComponent<PopupsControl>();
    for (const Offer& offer : kOffers) FieldOf(control, offer.kind) = BuildPopup(root, offer);
}
