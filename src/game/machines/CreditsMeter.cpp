#include "game/machines/CreditsMeter.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/progress/GameData.h"

void CreditsMeter::OnEnable() {
    GameData* data = GameData::instance.get();
    if (!data) return;
    subscription_ = data->del_UpdateTotalCoins.Add([this](std::int64_t coins) { Show(coins); });
    Show(data->TotalCoins());
}

void CreditsMeter::OnDisable() {
    if (GameData* data = GameData::instance.get(); data && subscription_) data->del_UpdateTotalCoins.Remove(subscription_);
    subscription_ = 0;
}

void CreditsMeter::Show(std::int64_t coins) {
    if (auto* text = GetComponent<eng::Text>()) text->SetText(eng::NumberFormat::N0(coins));
}
