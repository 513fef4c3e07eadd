/*
 * Builds the message surface as one TipPanel component with a dimming mask and three panels under
 * it: the tip, the win and the mini tip. The component is created first, because each builder
 * reads its starting texts and stores in it the objects it will later drive. Buttons only call
 * back into the TipPanel, which does the closing and the count skipping itself. Later siblings
 * draw over earlier ones and get taps first, so the order of creation decides both the look and
 * which control a tap reaches.
 */
#include "game/scenes/TipPanelBuilder.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "game/art/ArtNames.h"
#include "game/art/Palette.h"
#include "game/presentation/TipPanel.h"
#include "game/presentation/BigWinShow.h"
#include "game/scenes/SpriteOrColour.h"
#include "game/scenes/Theme.h"

namespace {
namespace palette = art::palette;
using eng::ui::Place;

constexpr eng::Vec2 kWinPanelSize{640, 560};
constexpr float kWinTitleY = 190;
constexpr float kWinTitleMargin = 20;
// The banner rides over the panel's top edge, in the middle of its rays.
constexpr eng::Vec2 kBannerAt{0, 360};
constexpr eng::Vec2 kBannerSize{640, 200};
constexpr float kRaysSize = 820, kGlowSize = 520;
constexpr int kRainPool = 40;
constexpr float kRainCoinSize = 60;
// The whole screen, from the panel's centre.
constexpr eng::Vec2 kScreenFromPanel{0, -40};
// The win panel sits 40 above the root's centre, and the -40 of kScreenFromPanel undoes that.
// Moving the panel in BuildWin means changing that offset too.
constexpr eng::Vec2 kScreenSize{720, 1280};

// Best fit sizes the title at rest, so the box is what the grown title may
// fill: the panel's width less its margins, and the room above its centre.
eng::Vec2 WinTitleSize() {
    // Dividing by the grow scale leaves room for the growth, so the box at full scale is 600 wide
    // and 160 high. The height comes from 280 - 190 - 10 = 80 of room above the title's centre,
    // doubled because the text grows equally up and down. Its top then stops 10 short of the
    // panel's edge.
    const float grown = TipPanel::kTitleGrowScale;
    const float roomAbove = kWinPanelSize.y / 2 - kWinTitleY - kWinTitleMargin / 2;
    return {(kWinPanelSize.x - 2 * kWinTitleMargin) / grown, 2 * roomAbove / grown};
}

// Pass takesTaps as false when taps must reach something lying behind the panel, as the win plate
// does for the skip button.
eng::SceneObject& NewPanel(eng::SceneObject& parent, std::string name, Place place, bool takesTaps = true) {
    return eng::ui::NewImage(parent, std::move(name), place,
                             SpriteOrColour(art::names::kPanel, palette::kNavy, takesTaps))
        .gameObject();
}

eng::Button& NewCaptionButton(eng::SceneObject& parent, std::string name, Place place, const char* sprite,
                              eng::Color fallback, std::string caption, eng::Color captionColour) {
    return eng::ui::NewButton(parent, std::move(name), place, SpriteOrColour(sprite, fallback), std::move(caption),
                              {.size = theme::type::kTitle, .color = captionColour, .style = eng::FontStyle::Bold});
}

void BuildTip(TipPanel& tip, eng::SceneObject& root) {
    eng::SceneObject& panel = NewPanel(root, "tipPanel", {.at = {0, 40}, .size = {600, 380}});
    tip.tipPanel = panel;
    tip.txtTip = eng::ui::NewText(panel, "txtTip", tip.oriTip, {.at = {0, 50}, .size = {540, 200}},
                                  {.size = theme::type::kTitle, .style = eng::FontStyle::Bold, .wrap = true, .bestFit = true});
    eng::Button& close = NewCaptionButton(panel, "btnClose", {.at = {0, -110}, .size = {240, 88}},
                                          art::names::kButtonGreen, palette::kFeltLight, "OK", palette::kWhite);
    // The panel reference is tested at click time, not when the listener is added, since the panel
    // may be gone by then.
    close.onClick.Add(tip, [owner = &tip] {
        if (owner->tipPanel) owner->ClosePanel(*owner->tipPanel);
    });
}

// Purely decorative: a missing picture falls back to a clear colour, so nothing shows instead of a
// coloured block, and taps pass through to what lies behind.
eng::Image& Picture(eng::SceneObject& parent, std::string name, Place place, const char* sprite) {
    return eng::ui::NewImage(parent, std::move(name), place, SpriteOrColour(sprite, eng::Color::Clear(), false));
}

// Behind the panel: a full-screen catcher for the skipping tap, the rays and
// glow around the banner, and the coins that rain past.
void BuildCelebration(TipPanel& tip, eng::SceneObject& panel) {
    // Created before everything else in the win panel so that it lies at the back. The plate and
    // pictures let taps through to it, while the collect button, added later, keeps its own.
    eng::Button& skip = eng::ui::NewButton(panel, "btnWinSkip", {.at = kScreenFromPanel, .size = kScreenSize},
                                           {.color = eng::Color::Clear()});
    skip.gameObject().AddComponent<eng::CanvasCover>();
    tip.btnWinSkip = skip;
    skip.onClick.Add(tip, [owner = &tip] { owner->SkipWinCount(); });

    BigWinShow& show = panel.AddComponent<BigWinShow>();
    tip.winShow = show;
    // The rays are one image shared by two owners: both the TipPanel and the BigWinShow hold it,
    // so a change made through either is seen by the other.
    tip.imgWinRays = show.imgRays = Picture(panel, "imgWinRays", {.at = kBannerAt, .size = {kRaysSize, kRaysSize}},
                                           art::names::kWinRays);
    show.imgGlow = Picture(panel, "imgWinGlow", {.at = kBannerAt, .size = {kGlowSize, kGlowSize}}, art::names::kWinRays);
    eng::SceneObject& rain = eng::ui::NewObject(panel, "objCoinRain", {.at = kScreenFromPanel, .size = kScreenSize});
    rain.AddComponent<eng::CanvasCover>();
    show.rainArea = rain;
    // 720 - 60 = 660: a coin whose centre stays within 330 of the middle reaches at most 360 to
    // either side, the screen's own edge.
    show.fallWidth = kScreenSize.x - kRainCoinSize;
    show.fallMargin = kRainCoinSize;
    // The whole pool is made up front and handed over inactive, so no coin shows until something
    // activates it. The number in the name only tells them apart.
    for (int i = 0; i < kRainPool; ++i) {
        eng::Image& coin = Picture(rain, "imgRainCoin_" + std::to_string(i), {.size = {kRainCoinSize, kRainCoinSize}},
                                   art::names::kCoin);
        coin.gameObject().SetActive(false);
        show.coins.push_back(coin);
    }
}

void BuildWin(TipPanel& tip, eng::SceneObject& root) {
    eng::SceneObject& panel = eng::ui::NewObject(root, "winPanel", {.at = {0, 40}, .size = kWinPanelSize});
    tip.winPanel = panel;
    // Must come before the plate: the rays, glow and coins are meant to be seen behind it, and the
    // skip button must not cover the collect button.
    BuildCelebration(tip, panel);
    NewPanel(panel, "imgWinPlate", {.size = kWinPanelSize}, false);
    tip.imgWinBanner = Picture(panel, "imgWinBanner", {.at = kBannerAt, .size = kBannerSize}, art::names::kBannerBigWin);
    tip.txtWinTip = eng::ui::NewText(panel, "txtWinTip", tip.oriWinTip, {.at = {0, kWinTitleY}, .size = WinTitleSize()},
                                     {.size = theme::type::kDisplay, .color = palette::kGold, .style = eng::FontStyle::Bold,
                                      .bestFit = true});
    eng::ui::NewImage(panel, "imgCoin", {.at = {0, 85}, .size = {80, 80}},
                      SpriteOrColour(art::names::kCoin, palette::kGold, false));
    tip.txtWinCoins = eng::ui::NewText(panel, "txtWinCoins", "0", {.at = {0, -20}, .size = {600, 100}},
                                       {.size = theme::type::kHero, .style = eng::FontStyle::Bold, .bestFit = true});
    eng::Button& collect = NewCaptionButton(panel, "btnWinCollect", {.at = {0, -170}, .size = {300, 100}},
                                            art::names::kButtonGold, palette::kGold, "COLLECT", palette::kInk);
    tip.btnWinCollect = collect;
    // Goes through ClosePanel like the tip's OK button, so both panels close by the same path.
    collect.onClick.Add(tip, [owner = &tip] {
        if (owner->winPanel) owner->ClosePanel(*owner->winPanel);
    });
}

void BuildMiniTip(TipPanel& tip, eng::SceneObject& root) {
    // Takes no taps, so the table under a mini tip stays playable. No position is given here, only
    // a size, and the fallback is the translucent view colour, not the navy of the other panels.
    eng::SceneObject& panel = eng::ui::NewImage(root, "miniTipPanel", {.size = {520, 96}},
                                                SpriteOrColour(art::names::kPanel, theme::kViewSolid, false))
                                  .gameObject();
    tip.miniTipPanel = panel;
    eng::Text& text = eng::ui::NewText(panel, "txtMiniTip", tip.oriMiniTip, {.size = {480, 80}},
                                       {.size = theme::type::kBody, .style = eng::FontStyle::Bold, .bestFit = true});
    tip.txtMiniTip = text;
}
}  // namespace

TipPanel& BuildTipPanel(eng::SceneObject& parent) {
    eng::SceneObject& root = eng::ui::NewStretched(parent, "TipPanel");
    TipPanel& tip = root.AddComponent<TipPanel>();
    // First child of the root, so it dims what lies behind the surface but not the panels built
    // after it.
    tip.objMask = eng::ui::NewMask(root, "objMask", theme::kDim).gameObject();
    BuildTip(tip, root);
    BuildWin(tip, root);
    BuildMiniTip(tip, root);
    return tip;
}
