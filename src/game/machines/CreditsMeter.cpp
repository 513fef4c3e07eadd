/*
 * Keeps a subscription to the coin total from OnEnable to OnDisable and writes each reported total
 * into the text beside it.
 */
#include "game/machines/CreditsMeter.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/progress/GameData.h"

void CreditsMeter::OnEnable() {
    GameData* data = GameData::instance().get();
    if (!data) return;
    coinsSubscription_ = data->del_UpdateTotalCoins.Subscribe([this](std::int64_t coins) { Show(coins); });
    // Changes made while disabled were not reported here, so catch up now.
    Show(data->TotalCoins());
}

void CreditsMeter::OnDisable() { coinsSubscription_.Reset(); }

void CreditsMeter::Show(std::int64_t coins) {
    if (auto* text = GetComponent<eng::Text>()) text->SetText(eng::NumberFormat::N0(coins));
}
