#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

// A panel the lobby opens without knowing its kind: the coin store and the
// Christmas offer. The lobby finds each on the object named after its
// component ("UIShopPanel", "UIChristmasPromotionPanel"); while the store
// is not in the scene there is none, and opening it does nothing.
// Opened for a player who cannot pay the next deal, it says so in its note
// "objShortOfCoins" (its "txtFreeWays" telling where free coins are), in
// place of its sub-title "txtPanelInfo"; every other opening hides the note.
class LobbyPanel : public eng::Component {
public:
    static constexpr const char* kShortOfCoins = "NOT ENOUGH COINS FOR THIS BET";
    static constexpr const char* kNoteName = "objShortOfCoins";
    static constexpr const char* kFreeWaysName = "txtFreeWays";
    static constexpr const char* kInfoName = "txtPanelInfo";

    virtual void ShowPanel(bool isTrue) = 0;
    void ShowShortOfCoins(const std::string& freeWays);

protected:
    // Every opening calls it; only ShowShortOfCoins shows the note after.
    void ShowNote(bool isTrue);
};
