/*
 * Shows messages on three panels: a tip, a mini tip and a win. Tip and win open through ShowPanel,
 * which also drives the mask they share; the mini tip uses no mask and hides itself after a time.
 * A win runs as a chain in which each step's callback starts the next: the title grows and
 * settles, the coins count up, then the collect button appears. winShowing_ tells which win a
 * callback belongs to.
 */
#include "game/lobby/TipPanel.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/anim/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/lobby/MiniTipSpot.h"
#include "game/presentation/AnimTool.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundNames.h"

namespace {
namespace tween = eng::tween;

constexpr float kTitleGrowSeconds = 0.5f;
constexpr float kTitleSettleSeconds = 0.3f;
constexpr float kCollectDelay = 0.3f;
constexpr float kCollectGrowSeconds = 0.3f;

// An empty message puts the fallback back, so text from an earlier showing never lingers.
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

void TipPanel::ShowPanel(eng::SceneObject& panel, bool isTrue) {
    if (AnimTool* anim = AnimTool::instance.get()) {
        if (isTrue)
            anim->ScaleOpen(panel, 0, false);
        else
            anim->ScaleClose(panel, 0);
    } else {
        panel.SetActive(isTrue);  // without the animation service the panel still opens and closes
    }
    // The mask follows the latest call, whichever panel that was for, and switches at once while
    // the panel may still be scaling.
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
    const eng::Rect r = screen->localRect();
    // The parent's two corners are taken to world coordinates, since the mini tip is placed by its
    // world position.
    const eng::Vec2 low = screen->localToWorld().Apply({r.x, r.y});
    const eng::Vec2 high = screen->localToWorld().Apply({r.xMax(), r.yMax()});
    const eng::Vec2 half = mini.rectSize() / 2;
    eng::Vec2 place = mini.worldPosition();
    if (place.y + half.y > high.y) place.y = at.y - AnimTool::kWorldUnit;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. On a screen from 0 to 100, a tip with a half width of 60 has bounds 60 and 40;
    // the max makes both 60, so its left edge sits at 0 and the right side runs over.
    place.x = std::clamp(place.x, low.x + half.x, std::max(low.x + half.x, high.x - half.x));
    mini.SetWorldPosition(place);
}

void TipPanel::ShowMiniTipPanelWithString(const std::string& tip, eng::SceneObject* transTarPos) {
    ShowMessage(txtMiniTip, tip, oriMiniTip);
    AnimTool* anim = AnimTool::instance.get();
    if (!miniTipPanel || !anim) return;
    eng::SceneObject& mini = *miniTipPanel;
    // Tweens left from an earlier mini tip are finished before the panel is placed and opened
    // again, so they cannot work against the new opening.
    tween::CompleteTweensOf(mini);
    const MiniTipSpot* spot = eng::Runtime::current().scenes().FindObjectOfType<MiniTipSpot>();
    // A given target comes first, then the scene's MiniTipSpot, and last the panel's anchored
    // origin.
    if (transTarPos)
        PlaceBeside(mini, *transTarPos);
    else if (spot)
        mini.SetWorldPosition(spot->gameObject().worldPosition());
    else
        mini.SetAnchoredPosition({0, 0});
    anim->ScaleOpen(mini, 0, false);
    anim->DelaySetUnVisible(mini, kMiniTipSeconds);
}

void TipPanel::ShowWinPanelWithString(bool isTrue, std::int64_t winCoins, const std::string& tip) {
    ShowMessage(txtWinTip, tip, oriWinTip);
    if (!winPanel) return;
    ShowPanel(*winPanel, isTrue);
    // Closing needs none of the celebration below.
    AnimTool* anim = AnimTool::instance.get();
    if (!isTrue || !anim || !txtWinTip || !txtWinCoins || !btnWinCollect) return;
    // The number must rise before the title's tweens are completed below: completing them can run
    // the earlier win's callback on the spot, and CountWinCoins drops it only because its number
    // is already out of date.
    const int showing = ++winShowing_;
    anim->ChangeValue(*txtWinCoins, 0, 0);  // shows 0 at once, ending a count left from an earlier win
    eng::SceneObject& title = txtWinTip->gameObject();
    tween::CompleteTweensOf(title);
    tween::Scale(title, kTitleGrowScale, kTitleGrowSeconds);
    // The button stays hidden until the count has ended, when GrowCollectButton brings it back.
    btnWinCollect->gameObject().SetActive(false);
    // The delay equals the growing time, so the title settles only once it is fully grown.
    // Counting starts after 0.5 + 0.3 = 0.8 seconds.
    tween::Scale(title, 1, kTitleSettleSeconds)
        ->SetEase(eng::Ease::OutBack)
        ->SetDelay(kTitleGrowSeconds)
        ->OnComplete(eng::WhileAlive(*this, [this, winCoins, showing] { CountWinCoins(winCoins, showing); }));
    SoundManager::PlayIfRunning(sound::names::kBigWin);
}

void TipPanel::CountWinCoins(std::int64_t winCoins, int showing) {
    AnimTool* anim = AnimTool::instance.get();
    // A later win completed this showing's title at once: its own count takes over.
    if (showing != winShowing_ || !anim || !txtWinCoins) return;
    // The count runs from the 0 set at the opening up to the win, and its end releases the collect
    // button.
    anim->ChangeValue(*txtWinCoins, winCoins, kWinCountSteps, eng::WhileAlive(*this, [this] { GrowCollectButton(); }));
}

void TipPanel::GrowCollectButton() {
    if (!btnWinCollect) return;
    eng::SceneObject& button = btnWinCollect->gameObject();
    button.SetActive(true);
    // The scale goes to 0 now because the tween waits 0.3 seconds first; otherwise the button
    // would show at its old size during the wait. It reaches full size 0.6 seconds after the count
    // ends.
    button.SetLocalScale(0);
    tween::Scale(button, 1, kCollectGrowSeconds)->SetEase(eng::Ease::OutBack)->SetDelay(kCollectDelay);
}
