#pragma once
#include "engine/core/Component.h"

// A panel the lobby opens without knowing its kind: the coin store and the
// Christmas offer. The lobby finds each on the object named after its
// component ("UIShopPanel", "UIChristmasPromotionPanel"); while the store
// is not in the scene there is none, and opening it does nothing.
class LobbyPanel : public eng::Component {
public:
    virtual void ShowPanel(bool isTrue) = 0;
};
