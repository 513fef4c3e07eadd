#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/cards/CardData.h"
#include "game/cards/IMachine.h"

namespace eng {
class Button;
class Text;
}  // namespace eng
class GameData;
class Win;

// What the three machines share: the parts every table has, the deck a round
// deals from, and the steps of a deal that go the same way on each.
class TableMachine : public eng::Component, public IMachine {
public:
    static constexpr int kHandSize = 5;
    static constexpr float kDealCardSeconds = 0.1f;

    PlayMode playMode;
    std::vector<CardPtr> listDealCards;
    eng::Ref<PayTable> payTable;
    eng::Ref<eng::Button> btnChooseBet;
    eng::Ref<eng::Button> btnDeal;
    eng::Ref<eng::Text> txtWinCoins;
    eng::Ref<eng::Text> txtStateTip;
    eng::Ref<eng::Text> txtBet;  // inside btnChooseBet

    PlayMode GetPlayMode() const override { return playMode; }
    PayTable* GetPayTable() override;
    void ShowMachine(bool isTrue) override;
    // Only a machine that copies held cards elsewhere has anything to do.
    void OnCardHeld(bool, int) override {}

    void Start() override;

protected:
    explicit TableMachine(PlayMode mode) : playMode(mode) {}

    // The pay table under the machine and the chosen bet's caption.
    void FindTableParts();
    // The player's data when it covers the cost; else null, with the coin panel offered.
    GameData* DataCovering(std::int64_t cost) const;
    // A fresh deck, the Deal state and the controller's deal step, then the machine's deal sequence.
    void StartDealing(eng::Routine deal);
    // The dealt hand's best win lit on the pay table, with its clip, once
    // DRAW is on the button; the row's name, empty when nothing wins yet.
    std::string ShowDealtWin();
    // Lights the win's row; its name, empty when the table has no such row.
    std::string LightWinRow(const Win& win);
};
