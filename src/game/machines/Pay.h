#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/poker/CardType.h"
#include "game/poker/WinType.h"

// One row of the pay-table view: a hand's name and its five amounts, with a
// highlight frame for the hand just won.
class Pay : public eng::Component {
public:
    WinType winType = WinType::NONE;
    eng::Ref<eng::Text> txtName;
    eng::Ref<eng::Text> txtBet1;
    eng::Ref<eng::Text> txtBet2;
    eng::Ref<eng::Text> txtBet3;
    eng::Ref<eng::Text> txtBet4;
    eng::Ref<eng::Text> txtBet5;
    // The first picture on or under the row, taken at creation; none without one.
    eng::Ref<eng::SceneObject> winMask;

    // Writes the name under the game's wild rank and the five amounts in full ("2,500").
    void SetPay(WinType type, CardType wild, std::int64_t bet1, std::int64_t bet2, std::int64_t bet3, std::int64_t bet4,
                std::int64_t bet5);
    // Every amount whose full figure does not fit its cell at `size` takes its short form ("2.5K").
    void ShortenWhatDoesNotFit(float size);
    // On: frame shown, the name and the current bet level's amount white. Off: frame hidden, all yellow.
    void ShowWinState(bool isTrue);

    // txtBet1 ... txtBet5 in column order.
    std::array<eng::Text*, 5> BetTexts() const;

    void Awake() override;

private:
    std::array<std::int64_t, 5> amounts_{};
};
