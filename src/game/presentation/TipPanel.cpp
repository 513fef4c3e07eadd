/*
 * Shows the tip panel, the short-lived mini tip and the win panel with its celebration. A win runs
 * as a chain: the title grows and settles, its completion starts the coin count, and the count's
 * end brings in the collect button. SkipWinCount jumps to the end of that chain. winShowing_ tells
 * a stale title callback from the current one, and counting_ lets the button appear once for each
 * showing.
 */
#include "game/presentation/TipPanel.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/anim/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/ArtNames.h"
#include "game/presentation/MiniTipSpot.h"
#include "game/presentation/AnimTool.h"
#include "game/presentation/BigWinShow.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundNames.h"

namespace {
namespace tween = eng::tween;

// The settling is delayed by the growing time, so the count starts 0.8 seconds after the win panel
// opens.
constexpr float kTitleGrowSeconds = 0.5f;
constexpr float kTitleSettleSeconds = 0.3f;
constexpr float kCollectDelay = 0.3f;
constexpr float kCollectGrowSeconds = 0.3f;
// The count-up's length after the title settles, for how long the coins rain.
constexpr float kCountSeconds = TipPanel::kWinCountSteps * 0.02f;

// The rays take the banner's colour.
eng::Color RaysOf(art::win_art::WinTier tier) {
    switch (tier) {
        case art::win_art::WinTier::Huge: return eng::Color::Rgb255(255, 150, 90);
        case art::win_art::WinTier::Mega: return eng::Color::Rgb255(255, 150, 240);
        default: return eng::Color::White();
    }
}

// An empty message falls back to the given text, so words from an earlier showing do not linger.
void ShowMessage(const eng::Ref<eng::Text>& text, const std::string& message, const std::string& fallback) {
    if (text) text->SetText(message.empty() ? fallback : message);
}

void Hide(const eng::Ref<eng::SceneObject>& object) {
    if (object) object->SetActive(false);
}
}  // namespace

TipPanel* TipPanel::Find() { return eng::Runtime::current().scenes().FindObjectOfType<TipPanel>(); }

void TipPanel::Start() {
    Hide(objMask);
    Hide(tipPanel);
    Hide(miniTipPanel);
    Hide(winPanel);
}

// The panels share one objMask, switched directly here rather than through the animation service's
// stack of masks, so closing any of them turns it off.
void TipPanel::ShowPanel(eng::SceneObject& panel, bool isTrue) {
    if (AnimTool* anim = AnimTool::instance().get()) {
        if (isTrue)
            anim->ScaleOpen(panel, 0, false);
        else
            anim->ScaleClose(panel, 0);
    } else {
        panel.SetActive(isTrue);  // without the animation service the panel still opens and closes
    }
    if (objMask) objMask->SetActive(isTrue);
}

void TipPanel::OpenPanel(eng::SceneObject& panel) { ShowPanel(panel, true); }

void TipPanel::ClosePanel(eng::SceneObject& panel) {
    ShowPanel(panel, false);
    SoundManager::PlayIfRunning(sound::names::kDeal);
}

void TipPanel::ShowTipPanelWithString(const std::string& tip) {
    ShowMessage(txtTip, tip, oriTip);
    if (tipPanel) ShowPanel(*tipPanel, true);
}

// Above the target, or below it when above would leave the screen; never past a side edge.
void TipPanel::PlaceBeside(eng::SceneObject& mini, const eng::SceneObject& target) {
    const eng::Vec2 at = target.worldPosition();
    mini.SetWorldPosition(at + eng::Vec2{0, AnimTool::kWorldUnit});
    const eng::SceneObject* screen = mini.parent();
    if (!screen) return;
    // The screen's corners are taken to world space, because the tip is placed by world position.
    const eng::Rect r = screen->localRect();
    const eng::Vec2 low = screen->localToWorld().Apply({r.x, r.y});
    const eng::Vec2 high = screen->localToWorld().Apply({r.xMax(), r.yMax()});
    const eng::Vec2 half = mini.rectSize() / 2;
    eng::Vec2 place = mini.worldPosition();
    // With the target at 600, the screen's top at 640 and a half height of 60, the tip would reach
    // 760, so it goes to 500 instead.
    if (place.y + half.y > high.y) place.y = at.y - AnimTool::kWorldUnit;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. A tip wider than the screen is lined up with the left edge.
    place.x = std::clamp(place.x, low.x + half.x, std::max(low.x + half.x, high.x - half.x));
    mini.SetWorldPosition(place);
}

void TipPanel::ShowMiniTipPanelWithString(const std::string& tip, eng::SceneObject* transTarPos) {
    ShowMessage(txtMiniTip, tip, oriMiniTip);
    AnimTool* anim = AnimTool::instance().get();
    // Without the animation service only the text changes; the tip is not shown, as nothing here
    // would hide it again.
    if (!miniTipPanel || !anim) return;
    eng::SceneObject& mini = *miniTipPanel;
    // Tweens left from an earlier tip are finished first, so they do not disturb the new position
    // and pop.
    tween::CompleteTweensOf(mini);
    const MiniTipSpot* spot = eng::Runtime::current().scenes().FindObjectOfType<MiniTipSpot>();
    if (transTarPos)
        PlaceBeside(mini, *transTarPos);
    else if (spot)
        mini.SetWorldPosition(spot->gameObject().worldPosition());
    else
        mini.SetAnchoredPosition({0, 0});
    anim->ScaleOpen(mini, 0, false);
    anim->DelaySetUnVisible(mini, kMiniTipSeconds);
}

art::win_art::WinTier TipPanel::TierOf(std::int64_t winCoins, std::int64_t betCoins) {
    using art::win_art::WinTier;
    // Without a bet both thresholds would be zero and any win would pass as Mega.
    if (betCoins <= 0) return WinTier::Big;
    // Mega is tested before Huge, so a win that meets both thresholds gets Mega.
    if (winCoins >= betCoins * kMegaWinTimes) return WinTier::Mega;
    if (winCoins >= betCoins * kHugeWinTimes) return WinTier::Huge;
    return WinTier::Big;
}

const char* TipPanel::BannerOf(art::win_art::WinTier tier) {
    switch (tier) {
        case art::win_art::WinTier::Huge: return art::names::kBannerHugeWin;
        case art::win_art::WinTier::Mega: return art::names::kBannerMegaWin;
        default: return art::names::kBannerBigWin;
    }
}

void TipPanel::ShowWinPanelWithString(bool isTrue, std::int64_t winCoins, const std::string& tip,
                                      std::int64_t betCoins) {
    ShowMessage(txtWinTip, tip, oriWinTip);
    if (!winPanel) return;
    ShowPanel(*winPanel, isTrue);
    // Cleared on opening and closing alike: a count that ends after the panel was closed then
    // finds it false and leaves the button alone.
    counting_ = false;
    // Closing needs none of the celebration below.
    AnimTool* anim = AnimTool::instance().get();
    if (!isTrue || !anim || !txtWinTip || !txtWinCoins || !btnWinCollect) return;
    // The number must rise before the title's tweens are completed below. Completing them can run
    // the previous showing's callback, which then sees a different number and returns.
    const int showing = ++winShowing_;
    winCoins_ = winCoins;
    counting_ = true;
    Celebrate(TierOf(winCoins, betCoins));
    anim->ChangeValue(*txtWinCoins, 0, 0);  // shows 0 at once, ending a count left from an earlier win
    eng::SceneObject& title = txtWinTip->gameObject();
    tween::CompleteTweensOf(title);
    tween::Scale(title, kTitleGrowScale, kTitleGrowSeconds);
    // Hidden until the count ends or is skipped; GrowCollectButton shows it again.
    btnWinCollect->gameObject().SetActive(false);
    tween::Scale(title, 1, kTitleSettleSeconds)
        ->SetEase(eng::Ease::OutBack)
        ->SetDelay(kTitleGrowSeconds)
        ->OnComplete(eng::WhileAlive(*this, [this, winCoins, showing] { CountWinCoins(winCoins, showing); }));
    SoundManager::PlayIfRunning(sound::names::kBigWin);
}

void TipPanel::Celebrate(art::win_art::WinTier tier) {
    if (imgWinBanner) imgWinBanner->SetSprite(std::string(BannerOf(tier)));
    if (imgWinRays) imgWinRays->SetColor(RaysOf(tier));
    // The rain lasts through the title, the count and a short while after, timed from the panel's
    // opening.
    const float rainSeconds = kTitleGrowSeconds + kTitleSettleSeconds + kCountSeconds + kRainAfterCountSeconds;
    // The tier's numeric value is the index into kRainCoins, so the order of the table and of the
    // enum must match.
    if (winShow) winShow->Rain(kRainCoins[static_cast<int>(tier)], rainSeconds);
}

// Works both while the title still moves and during the count. Outside a showing that is still
// counting it does nothing, so repeated calls are harmless.
void TipPanel::SkipWinCount() {
    AnimTool* anim = AnimTool::instance().get();
    if (!counting_ || !anim || !txtWinTip || !txtWinCoins) return;
    ++winShowing_;  // the title's pending count no longer starts
    tween::CompleteTweensOf(txtWinTip->gameObject());
    // Zero steps show the full amount at once and replace a count already running on the text.
    anim->ChangeValue(*txtWinCoins, winCoins_, 0);
    GrowCollectButton();
}

void TipPanel::CountWinCoins(std::int64_t winCoins, int showing) {
    AnimTool* anim = AnimTool::instance().get();
    // A later win completed this showing's title at once: its own count takes over.
    if (showing != winShowing_ || !anim || !txtWinCoins) return;
    // The button waits for the last step of the count; WhileAlive guards the callback against this
    // panel being gone by then.
    anim->ChangeValue(*txtWinCoins, winCoins, kWinCountSteps, eng::WhileAlive(*this, [this] { GrowCollectButton(); }));
}

void TipPanel::GrowCollectButton() {
    // Both the count's end and a skip lead here. The first to arrive clears counting_, so the
    // other cannot restart the button's growth.
    if (!btnWinCollect || !counting_) return;
    counting_ = false;
    eng::SceneObject& button = btnWinCollect->gameObject();
    button.SetActive(true);
    // Scaled to zero at once, so the active button stays invisible through the 0.3 second delay
    // before it grows.
    button.SetLocalScale(0);
    tween::Scale(button, 1, kCollectGrowSeconds)->SetEase(eng::Ease::OutBack)->SetDelay(kCollectDelay);
}
