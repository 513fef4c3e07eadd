/*
 * Builds the coin store, its rewarded-video offer, the Christmas offer and the rate dialog on one
 * canvas. In each case the objects are made first and the component is added afterwards; the store
 * and Christmas buttons are then found again by name and connected to it. Those names are thus a
 * contract between the building and the connecting code. The video offer has no component here:
 * its buttons act on the shop panel, so it has to exist before BuildShop runs. Both shops share
 * PackButton and CoinStack for their rows.
 */
#include "game/scenes/StorePanelsBuilder.h"

#include <array>
#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "game/art/ArtNames.h"
#include "game/art/Palette.h"
#include "game/store/LobbyPanel.h"
#include "game/lobby/UILobby.h"
#include "game/scenes/PanelParts.h"
#include "game/scenes/SpriteOrColour.h"
#include "game/scenes/Theme.h"
#include "game/store/RateApp.h"
#include "game/store/UIChristmasPromotionPanel.h"
#include "game/store/UIShopPanel.h"

namespace {
namespace names = art::names;
namespace palette = art::palette;
using eng::Vec2;
using eng::ui::Place;

constexpr Vec2 kShopSize{660, 1220};
constexpr float kShopNoteY = 425;
constexpr float kShopFirstRowY = 270;
// Rows are 124 high, so a pitch of 136 leaves 12 between them. The sixth is centred on 270 - 5 *
// 136 = -410 and ends at -472, clear of the footer at -560.
constexpr float kShopRowPitch = 136;
constexpr Vec2 kPackRowSize{600, 124};
constexpr Vec2 kVideoSize{560, 440};
constexpr Vec2 kChristmasSize{640, 860};
constexpr Vec2 kRateSize{600, 540};

// For decoration: pointer hits are turned off, so a picture laid over a row does not take the
// click meant for the row's button.
eng::ui::ImageOptions Picture(const char* sprite, eng::Color fallback) {
    return SpriteOrColour(sprite, fallback, false);
}

eng::Button& CaptionButton(eng::SceneObject& parent, std::string name, Place place, const char* sprite,
                           eng::Color fallback, std::string caption, float captionSize = 36) {
    eng::Button& button = eng::ui::NewButton(parent, std::move(name), place, SpriteOrColour(sprite, fallback),
                                             std::move(caption), theme::Bold(captionSize));
    // The outline is applied only when the button has a "Text" child; without one the button is
    // returned undecorated.
    if (eng::SceneObject* label = button.gameObject().Find("Text"))
        label->GetComponent<eng::Text>()->SetOutline(palette::kShadow, 2);
    return button;
}

// The owner's action, skipped once the owner is gone.
template <class Owner>
std::function<void()> Call(Owner& owner, void (Owner::*action)()) {
    // The callback holds a bare pointer to the owner, and WhileAlive guards it from being followed
    // after the owner is destroyed. Taking a member pointer limits this helper to actions without
    // arguments.
    return eng::WhileAlive(owner, [target = &owner, action] { (target->*action)(); });
}

template <class Owner>
void OnClick(eng::Button& button, Owner& owner, void (Owner::*action)()) {
    button.onClick.Add(Call(owner, action));
}

// A stack of coins that grows with the pack: one coin for the smallest, up to six.
void CoinStack(eng::SceneObject& parent, Vec2 at, int coins) {
    for (int i = 0; i < coins; ++i) {
        // Three coins to a layer, at -16, 0 and 16 from the centre. They are 58 wide, so
        // neighbours overlap heavily.
        const float x = at.x + static_cast<float>(i % 3 - 1) * 16;
        // Each further layer rises by 20, and odd-numbered coins by another 6 to make the pile
        // uneven. Around {0, 0}, coin 1 lies at {0, -12}, coin 3 at {-16, 8} and coin 4 at {0, 2}.
        const float y = at.y - 18 + static_cast<float>(i / 3) * 20 + static_cast<float>(i % 2) * 6;
        eng::ui::NewImage(parent, "imgCoin_" + std::to_string(i), {.at = {x, y}, .size = {58, 58}},
                          Picture(names::kCoin, palette::kGold));
    }
}

// One pack: its coins, "COINS" and the price on a green pill; the whole row is the button.
eng::Button& PackButton(eng::SceneObject& parent, const std::string& name, Place place, std::int64_t coins,
                        int stack, const char* tag) {
    // Created without a caption, because the row's texts are separate children placed below.
    eng::Button& row = eng::ui::NewButton(parent, name, place, SpriteOrColour(names::kGameTile, palette::kRoyal));
    eng::SceneObject& body = row.gameObject();
    // Coins and price are measured from the row's ends, so they follow its width: in a 600-wide
    // row the stack is centred on -230 and the price on 195. The amount has a fixed place near the
    // middle, so a much narrower row would bring it under the price.
    const float half = place.size.x / 2;
    CoinStack(body, {-half + 70, 0}, stack);
    eng::Text& amount = eng::ui::NewText(body, "txtCoins", eng::NumberFormat::N0(coins),
                                         {.at = {-30, 14}, .size = {260, 56}}, theme::Bold(theme::type::kTitle, palette::kGold));
    amount.SetOutline(palette::kGoldDark, 2);
    eng::ui::NewText(body, "txtCoinsLabel", "COINS", {.at = {-30, -30}, .size = {200, 32}}, theme::Bold(theme::type::kCaption, palette::kSky));
    eng::SceneObject& pill = eng::ui::NewImage(body, "imgPrice", {.at = {half - 105, 0}, .size = {180, 80}},
                                               Picture(names::kButtonGreen, palette::kFeltLight))
                                 .gameObject();
    eng::Text& price = eng::ui::NewText(pill, "txtPrice", "BUY", {.at = {0, 2}, .size = {150, 50}}, theme::Bold(theme::type::kBody));
    // The price text starts as "BUY" and carries the name "txtPrice" inside "imgPrice"; keep both
    // names if other code looks them up.
    price.SetOutline(palette::kFeltDark, 2);
    // On the row's top edge over the price, clear of the coin stack and the amount.
    if (tag) {
        // In a 124-high row the ribbon is centred on 62 - 4 = 58 and is 32 high, so it spans 42 to
        // 74 and sticks out 12 above the row. A null tag leaves it out altogether.
        eng::SceneObject& ribbon = eng::ui::NewImage(body, "imgTag", {.at = {half - 105, place.size.y / 2 - 4},
                                                                     .size = {150, 32}},
                                                     Picture(names::kButtonRed, palette::kBackRed))
                                       .gameObject();
        eng::ui::NewText(ribbon, "txtTag", tag, {.size = {136, 28}}, theme::Bold(theme::type::kSmall));
    }
    return row;
}

// Only builds the objects and returns the offer; BuildShop connects the watch and close controls.
eng::SceneObject& BuildVideoOffer(eng::SceneObject& canvas) {
    eng::SceneObject& offer = panel_parts::NewPanelBody(canvas, "objVideoPanel", kVideoSize);
    panel_parts::NewTitle(offer, "txtVideoTitle", "FREE COINS", 80);
    eng::ui::NewText(offer, "txtVideoInfo", "Watch a short video to the end", {.at = {0, 90}, .size = {480, 40}},
                     theme::Bold(theme::type::kLabel, palette::kSky));
    CoinStack(offer, {-150, -5}, 3);
    // The amount is literal text, not taken from any reward value in this code, so it has to be
    // edited by hand if the reward changes.
    eng::Text& reward = eng::ui::NewText(offer, "txtVideoReward", "Reward 3,000", {.at = {50, -5}, .size = {320, 60}},
                                         theme::Bold(theme::type::kTitle, palette::kGold));
    reward.SetOutline(palette::kGoldDark, 2);
    CaptionButton(offer, "btnWatchVideo", {.at = {0, -135}, .size = {320, 96}}, names::kButtonGreen,
                  palette::kFeltLight, "WATCH VIDEO");
    // Centred on the same point as the watch button, so the two cover each other whenever both are
    // active.
    eng::ui::NewText(offer, "txtNoVideo", UIShopPanel::kNoVideo, {.at = {0, -135}, .size = {460, 90}},
                     {.size = theme::type::kLabel, .color = palette::kSky, .style = eng::FontStyle::Bold, .wrap = true});
    return offer;
}

void BuildShop(eng::SceneObject& canvas, eng::SceneObject& videoOffer) {
    eng::SceneObject& body = panel_parts::NewPanelBody(canvas, "UIShopPanel", kShopSize);
    panel_parts::NewTitle(body, "txtShopTitle", "COIN STORE", 90);
    eng::ui::NewText(body, LobbyPanel::kInfoName, "Pick a pack: the coins arrive at once",
                     {.at = {0, kShopNoteY}, .size = {560, 40}}, theme::Bold(theme::type::kLabel, palette::kSky));
    panel_parts::NewShortOfCoinsNote(body, {0, kShopNoteY}, 580);
    // One entry per pack, with null for no ribbon: pack 4 is "POPULAR" and pack 6 "BEST VALUE".
    // The loop below runs over kPacks and indexes this list and kCoinPacks alike, so the three
    // must agree in length and order.
    constexpr std::array<const char*, 6> kTags{nullptr, nullptr, nullptr, "POPULAR", nullptr, "BEST VALUE"};
    for (std::size_t i = 0; i < UIShopPanel::kPacks.size(); ++i) {
        const float y = kShopFirstRowY - kShopRowPitch * static_cast<float>(i);
        // Names count from 1 while the index counts from 0, so pack 0 becomes "btnBuyCoin1" with a
        // stack of one coin.
        PackButton(body, "btnBuyCoin" + std::to_string(i + 1), {.at = {0, y}, .size = kPackRowSize},
                   kCoinPacks[i].coins, static_cast<int>(i) + 1, kTags[i]);
    }
    eng::ui::NewText(body, "txtShopFooter", "Play coins have no cash value and cannot be cashed out",
                     {.at = {0, -560}, .size = {600, 30}}, {.size = theme::type::kSmall, .color = palette::kSky});
    // Added once the rows and notes exist. The buttons are connected afterwards because their
    // callbacks need this component as owner.
    UIShopPanel& shop = body.AddComponent<UIShopPanel>();
    using Buy = void (UIShopPanel::*)();
    // Entry i serves the button named i + 1. Reordering the list would make a row buy a different
    // pack from the one it shows.
    constexpr std::array<Buy, 6> kBuys{&UIShopPanel::OnBtnBuyCoin1, &UIShopPanel::OnBtnBuyCoin2,
                                       &UIShopPanel::OnBtnBuyCoin3, &UIShopPanel::OnBtnBuyCoin4,
                                       &UIShopPanel::OnBtnBuyCoin5, &UIShopPanel::OnBtnBuyCoin6};
    for (std::size_t i = 0; i < kBuys.size(); ++i)
        OnClick(*body.Find("btnBuyCoin" + std::to_string(i + 1))->GetComponent<eng::Button>(), shop, kBuys[i]);
    panel_parts::NewCloseButton(body, Call(shop, &UIShopPanel::ClosePanel));
    OnClick(*videoOffer.Find("btnWatchVideo")->GetComponent<eng::Button>(), shop, &UIShopPanel::OnBtnWatchVideo);
    // ShowVideoPanel takes an argument, which Call cannot pass, hence the lambda. Closing the
    // offer leaves the shop itself open.
    panel_parts::NewCloseButton(videoOffer, eng::WhileAlive(shop, [owner = &shop] { owner->ShowVideoPanel(false); }));
}

void BuildChristmas(eng::SceneObject& canvas) {
    eng::SceneObject& body = panel_parts::NewPanelBody(canvas, "UIChristmasPromotionPanel", kChristmasSize);
    // Narrower than the panel and below its top edge, so the close control stands clear of it.
    eng::SceneObject& banner = eng::ui::NewImage(body, "imgBanner", {.at = {0, 318}, .size = {440, 112}},
                                                 Picture(names::kButtonRed, palette::kBackRed))
                                   .gameObject();
    eng::ui::TextOptions look = theme::Bold(theme::type::kDisplay, palette::kGoldLight);
    // Lets the long heading be fitted to its 390-wide box instead of relying on the display size
    // alone.
    look.bestFit = true;
    eng::Text& title = eng::ui::NewText(banner, "txtChristmasTitle", "CHRISTMAS SPECIAL",
                                        {.at = {0, 4}, .size = {390, 76}}, look);
    title.SetOutline(palette::kBackRedDark, 3);
    eng::ui::NewImage(body, "imgHollyLeft", {.at = {-232, 290}, .size = {110, 88}}, Picture(names::kHolly, {}));
    eng::ui::NewImage(body, "imgHollyRight", {.at = {232, 290}, .size = {110, 88}}, Picture(names::kHolly, {}));
    eng::ui::NewText(body, LobbyPanel::kInfoName, "Festive coin packs, only until 7 January",
                     {.at = {0, 205}, .size = {520, 40}}, theme::Bold(theme::type::kLabel, palette::kSky));
    panel_parts::NewShortOfCoinsNote(body, {0, 178}, 470);
    constexpr std::array<Vec2, 4> kFlakes{{{-272, 160}, {272, 150}, {-260, -330}, {255, -340}}};
    for (std::size_t i = 0; i < kFlakes.size(); ++i)
        eng::ui::NewImage(body, "imgSnowflake_" + std::to_string(i), {.at = kFlakes[i], .size = {48, 48}},
                          Picture(names::kSnowflake, {}));
    // Row centres from the top down. At 180 high the rows cover 85 to -95 and -125 to -305,
    // leaving 30 between them. A third pack would need another entry here.
    const std::array<float, 2> ys{-5, -215};
    for (std::size_t i = 0; i < UIChristmasPromotionPanel::kPacks.size(); ++i) {
        // The result of PackOf is dereferenced at once, so every entry in the panel's kPacks must
        // be one that PackOf knows.
        const CoinPack pack = *PackOf(UIChristmasPromotionPanel::kPacks[i]);
        // The first offer shows three coins and "HOLIDAY", the other six coins and "BEST VALUE".
        // These stacks are chosen by position and do not depend on the number of coins sold.
        PackButton(body, "btnBuyChristmasCoin" + std::to_string(i + 1), {.at = {0, ys[i]}, .size = {560, 180}},
                   pack.coins, i == 0 ? 3 : 6, i == 0 ? "HOLIDAY" : "BEST VALUE");
    }
    eng::ui::NewText(body, "txtChristmasFooter", "Play coins have no cash value",
                     {.at = {0, -385}, .size = {560, 30}}, {.size = theme::type::kSmall, .color = palette::kSky});
    UIChristmasPromotionPanel& panel = body.AddComponent<UIChristmasPromotionPanel>();
    OnClick(*body.Find("btnBuyChristmasCoin1")->GetComponent<eng::Button>(), panel,
            &UIChristmasPromotionPanel::OnBtnBuyChristmasCoin1);
    OnClick(*body.Find("btnBuyChristmasCoin2")->GetComponent<eng::Button>(), panel,
            &UIChristmasPromotionPanel::OnBtnBuyChristmasCoin2);
    panel_parts::NewCloseButton(body, Call(panel, &UIChristmasPromotionPanel::ClosePanel));
}

// Builds the first page of the rate dialog. No click actions are attached to its buttons here, so
// their object names are what other code has to find them by.
void BuildStarForm(eng::SceneObject& dialog) {
    eng::SceneObject& form = eng::ui::NewObject(dialog, "localRateForm", {.size = kRateSize});
    panel_parts::NewTitle(form, "txtRateTitle", "ENJOYING VIDEO POKER?", 80);
    eng::ui::NewText(form, "txtRateInfo", "Tap a star to rate the game", {.at = {0, 120}, .size = {520, 40}},
                     theme::Bold(theme::type::kLabel, palette::kSky));
    eng::SceneObject& stars = eng::ui::NewObject(form, "rateStars", {.at = {0, 20}, .size = {540, 110}});
    // The start and step are fixed for five stars: the centres run -216, -108, 0, 108, 216, which
    // is symmetric. With another kStars the row would sit off centre and could outgrow its
    // 540-wide holder.
    for (int i = 0; i < RateApp::kStars; ++i)
        eng::ui::NewButton(stars, "rateStars_" + std::to_string(i), {.at = {-216.0f + 108.0f * i, 0}, .size = {100, 100}},
                           SpriteOrColour(names::kRateStar, palette::kGold));
    CaptionButton(form, "submitButton", {.at = {0, -110}, .size = {300, 92}}, names::kButtonGold, palette::kGold,
                  "SUBMIT");
    // A clear background leaves only the words visible while the button keeps a 260 by 56 area to
    // press.
    eng::ui::NewButton(form, "noThanks", {.at = {0, -200}, .size = {260, 56}}, {.color = eng::Color::Clear()},
                       "No, thanks", {.size = theme::type::kLabel, .color = palette::kSky});
}

void BuildStorePrompt(eng::SceneObject& dialog) {
    eng::SceneObject& form = eng::ui::NewObject(dialog, "subForm", {.size = kRateSize});
    panel_parts::NewTitle(form, "txtPromptTitle", "THANK YOU!", 80);
    eng::ui::NewText(form, "txtPromptInfo", "Glad you like it!\nWould you rate us in the app store?",
                     {.at = {0, 80}, .size = {520, 120}},
                     {.size = theme::type::kBody, .color = palette::kWhite, .style = eng::FontStyle::Bold, .wrap = true});
    // The one button of the dialog that gets an action here. Its lambda captures nothing and calls
    // a static function, so it needs no owner to guard.
    CaptionButton(form, "rateInGooglePlayButton", {.at = {0, -70}, .size = {320, 96}}, names::kButtonGreen,
                  palette::kFeltLight, "RATE NOW")
        .onClick.Add([] { UILobby::ShowMiniTip(UILobby::kThankYouTip); });
    CaptionButton(form, "declineButton", {.at = {0, -180}, .size = {260, 80}}, names::kButtonBlue, palette::kRoyal,
                  "LATER", 30);
}

void BuildRateDialog(eng::SceneObject& canvas) {
    eng::SceneObject& dialog = panel_parts::NewPanelBody(canvas, "RateApp", kRateSize);
    BuildStarForm(dialog);
    BuildStorePrompt(dialog);
    // Added after both forms, so their objects are already in place under the dialog when the
    // component arrives.
    dialog.AddComponent<RateApp>();
}
}  // namespace

void BuildStorePanels(eng::SceneObject& canvas) {
    // The offer is an argument, so it is complete before BuildShop's body starts and looks for
    // "btnWatchVideo" in it.
    BuildShop(canvas, BuildVideoOffer(canvas));
    BuildChristmas(canvas);
    BuildRateDialog(canvas);
}
