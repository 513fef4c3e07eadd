/*
 * Runs the coin store and the video offer that follows it. Awake finds the parts, fills in the
 * reward text and hides both panels; Start subscribes to the ad manager so the offer can change
 * while open. Opening the store refreshes its prices, and closing it raises del_onClosed and then
 * opens the offer. The offer shows either its watch control or its apology, depending on whether
 * the ad manager has a video.
 */
#include "game/store/UIShopPanel.h"

#include "engine/core/Instance.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "engine/core/SceneObject.h"
#include "game/presentation/AnimTool.h"
#include "game/presentation/PanelPop.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundNames.h"
#include "game/store/ADManager.h"
#include "game/store/IAPManager.h"
#include "game/store/PriceLabel.h"

eng::Ref<UIShopPanel>& UIShopPanel::instance() { return eng::InstanceOf<UIShopPanel>(); }

namespace {
void Buy(ProductId id) {
    if (IAPManager::instance()) IAPManager::instance()->BuyProducts(id);
}
}  // namespace

void UIShopPanel::Awake() {
    instance() = this;
    eng::SceneObject& self = gameObject();
    txtPrices = FindPriceLabels<kPacks.size()>(self, "btnBuyCoin");
    // The offer is a sibling of the store, not a child, so it can be shown once the store is
    // hidden; without a parent it stays null and the offer is skipped.
    objVideoPanel = self.parent() ? self.parent()->Find("objVideoPanel") : nullptr;
    if (eng::SceneObject* reward = objVideoPanel ? objVideoPanel->FindDeep("txtVideoReward") : nullptr)
        txtVideoReward = reward->GetComponent<eng::Text>();
    btnWatchVideo = objVideoPanel ? objVideoPanel->FindDeep("btnWatchVideo") : nullptr;
    txtNoVideo = objVideoPanel ? objVideoPanel->FindDeep("txtNoVideo") : nullptr;
    self.SetActive(false);
    // Without an ad manager the text falls back to the constant kRewardCoin.
    const int coins = ADManager::instance() ? ADManager::instance()->rewardCoin : ADManager::kRewardCoin;
    if (txtVideoReward) txtVideoReward->SetText("Reward " + eng::NumberFormat::N0(coins));
    if (objVideoPanel) {
        objVideoPanel->SetActive(false);
    }
}

// A video may arrive while the offer is open.
void UIShopPanel::Start() {
    if (ADManager::instance()) ADManager::instance()->del_RewardVideoLoaded.Add(*this, [this] { ShowVideoReadiness(); });
}

void UIShopPanel::OnDestroy() {
    if (instance() == this) instance() = nullptr;
}

void UIShopPanel::OnBtnBuyCoin1() { Buy(ProductId::kp_coin1); }
void UIShopPanel::OnBtnBuyCoin2() { Buy(ProductId::kp_coin2); }
void UIShopPanel::OnBtnBuyCoin3() { Buy(ProductId::kp_coin3); }
void UIShopPanel::OnBtnBuyCoin4() { Buy(ProductId::kp_coin4); }
void UIShopPanel::OnBtnBuyCoin5() { Buy(ProductId::kp_coin5); }
void UIShopPanel::OnBtnBuyCoin6() { Buy(ProductId::kp_coin6); }

void UIShopPanel::ShowPanel(bool isTrue) {
    if (isTrue) {
        // Clears the note left by an earlier short-of-coins opening; ShowShortOfCoins shows it
        // again afterwards.
        ShowNote(false);
        ShowPrices(kPacks, txtPrices);
        PanelPop::Open(*this, false);
        SoundManager::PlayIfRunning(sound::names::kPanelShop);
        return;
    }
    PanelPop::Close(gameObject());
    del_onClosed.Invoke();
    SoundManager::PlayIfRunning(sound::names::kBtnClick);
    // Comes after del_onClosed, so whatever its listeners open is requested before the offer.
    ShowVideoPanel(true);
}

void UIShopPanel::ClosePanel() {
    ShowPanel(false);
    SoundManager::PlayIfRunning(sound::names::kBtnClick);
}

void UIShopPanel::ShowVideoPanel(bool isTrue) {
    if (!objVideoPanel) return;
    if (isTrue) {
        // Settles which control is visible before the panel pops up.
        ShowVideoReadiness();
        // The closing action comes back to this method with false, which takes the mask away and
        // hides the offer.
        return PanelPop::Open(*objVideoPanel, eng::WhileAlive(*this, [this] { ShowVideoPanel(false); }));
    }
    // An offer that is already hidden stops here, so its mask is not put away a second time.
    if (!objVideoPanel->activeSelf()) return;
    if (AnimTool* anim = AnimTool::instance().get()) anim->ShowMask(false, objVideoPanel.get());
    objVideoPanel->SetActive(false);
}

void UIShopPanel::OnBtnWatchVideo() {
    if (ADManager::instance()) ADManager::instance()->ShowRewardVideo();
    ShowVideoReadiness();  // the video on screen was the one ready
}

void UIShopPanel::ShowVideoReadiness() {
    // A missing ad manager counts as no video, which leaves the apology showing.
    const bool ready = ADManager::instance() && ADManager::instance()->HasRewardVideo();
    if (btnWatchVideo) btnWatchVideo->SetActive(ready);
    if (txtNoVideo) txtNoVideo->SetActive(!ready);
}
