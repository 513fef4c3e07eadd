#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

// The table's credits meter: the text on its object shows the coin total
// (number format "n0") and follows every write of it while shown.
class CreditsMeter : public eng::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(std::int64_t coins);

    eng::Subscription coinsSubscription_;
};
