/*
 * Shows and hides the Christmas offer and passes its two buy buttons to the purchase manager,
 * doing nothing when there is none. Awake collects the price texts and then hides the panel; each
 * opening resets the note, refreshes the prices, and pops the panel up with its sound.
 */
#include "game/store/UIChristmasPromotionPanel.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/presentation/PanelPop.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundNames.h"
#include "game/store/IAPManager.h"
#include "game/store/PriceLabel.h"

void UIChristmasPromotionPanel::Awake() {
    eng::SceneObject& self = gameObject();
    txtPrices = FindPriceLabels<kPacks.size()>(self, "btnBuyChristmasCoin");
    self.SetActive(false);
}

void UIChristmasPromotionPanel::OnBtnBuyChristmasCoin1() {
    if (IAPManager::instance()) IAPManager::instance()->BuyProducts(ProductId::kp_christmascoin1);
}

void UIChristmasPromotionPanel::OnBtnBuyChristmasCoin2() {
    if (IAPManager::instance()) IAPManager::instance()->BuyProducts(ProductId::kp_christmascoin2);
}

void UIChristmasPromotionPanel::ShowPanel(bool isTrue) {
    if (!isTrue) return PanelPop::Close(gameObject());
    // ShowShortOfCoins turns the note back on after this call returns.
    ShowNote(false);
    // Read at each opening, as prices may arrive after Awake.
    ShowPrices(kPacks, txtPrices);
    PanelPop::Open(*this, false);
    SoundManager::PlayIfRunning(sound::names::kPanelShop);
}

void UIChristmasPromotionPanel::ClosePanel() { ShowPanel(false); }
