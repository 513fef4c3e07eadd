#include "game/bonuses/PopupPurchase.h"

#include "engine/services/Log.h"

// The coin store is not part of the game yet: the request is only logged.
void PopupPurchase::Buy(const std::string& productId) {
    eng::Log::Info("purchase of " + productId + " asked for; there is no store to sell it");
}
