#pragma once
#include "engine/core/Component.h"
#include "game/store/ProductId.h"

// A pack's price on the text it sits on, refreshed each time the text is
// shown: the purchase service may answer with its prices after the scene is made.
class PriceTag : public eng::Component {
public:
    ProductId pack = ProductId::kp_coin1;

    void OnEnable() override;
};
