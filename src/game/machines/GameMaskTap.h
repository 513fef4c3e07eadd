#pragma once
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

// On the table's mask while cards move: a tap is never lost. Any tap hurries
// the cards; a tap on DEAL/DRAW under the mask also presses it.
class GameMaskTap : public eng::Component, public eng::IPointerClickHandler {
public:
    void OnPointerClick(const eng::PointerEventData& e) override;
};
