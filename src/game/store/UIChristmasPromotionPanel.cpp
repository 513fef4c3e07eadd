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
    for (std::size_t i = 0; i < kPacks.size(); ++i)
        if (eng::SceneObject* button = self.Find("btnBuyChristmasCoin" + std::to_string(i + 1)))
            if (eng::SceneObject* price = button->FindDeep("txtPrice")) txtPrices[i] = price->GetComponent<eng::Text>();
    self.SetActive(false);
}

void UIChristmasPromotionPanel::OnBtnBuyChristmasCoin1() {
    if (IAPManager::instance) IAPManager::instance->BuyProducts(ProductId::kp_christmascoin1);
}

void UIChristmasPromotionPanel::OnBtnBuyChristmasCoin2() {
    if (IAPManager::instance) IAPManager::instance->BuyProducts(ProductId::kp_christmascoin2);
}

void UIChristmasPromotionPanel::ShowPanel(bool isTrue) {
    if (!isTrue) return PanelPop::Close(gameObject());
    for (std::size_t i = 0; i < kPacks.size(); ++i)
        if (txtPrices[i]) txtPrices[i]->SetText(PriceLabel(kPacks[i]));
    PanelPop::Open(*this, false);
    SoundManager::PlayIfRunning(sound::names::kPanelShop);
}

void UIChristmasPromotionPanel::ClosePanel() { ShowPanel(false); }
