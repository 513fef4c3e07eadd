#pragma once
#include <array>

#include "engine/core/Object.h"
#include "game/store/LobbyPanel.h"
#include "game/store/ProductId.h"

namespace eng {
class Text;
}

// The Christmas offer: two seasonal coin packs, opened as the lobby starts
// in the Christmas period and when a player lacks coins in it. At creation
// it finds each pack's "btnBuyChristmasCoin<n>/.../txtPrice".
class UIChristmasPromotionPanel : public LobbyPanel {
public:
    static constexpr std::array<ProductId, 2> kPacks{ProductId::kp_christmascoin1, ProductId::kp_christmascoin2};

    // The price of each pack of kPacks, in order.
    std::array<eng::Ref<eng::Text>, 2> txtPrices;

    void OnBtnBuyChristmasCoin1();
    void OnBtnBuyChristmasCoin2();
    void ShowPanel(bool isTrue) override;
    void ClosePanel();

    void Awake() override;
};
