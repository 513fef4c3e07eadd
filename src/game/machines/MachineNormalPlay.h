#pragma once
#include <array>
#include <vector>

#include "engine/anim/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/cards/CardData.h"
#include "game/machines/IMachine.h"

namespace eng {
class Button;
class Text;
}  // namespace eng
class MyCard;
class Win;

// The single-hand machine: one hand of five cards from one copy of the deck,
// a bet multiplier of 1 to 5 on top of the chosen bet, and the pay table
// above the cards with the multiplier's column marked.
class MachineNormalPlay : public eng::Component, public IMachine {
public:
    static constexpr int kHandSize = 5;
    static constexpr float kDealCardSeconds = 0.1f;
    static constexpr float kDrawCardSeconds = 0.15f;

    PlayMode playMode = PlayMode::NormalPlay;
    std::vector<CardPtr> listDealCards;
    std::array<eng::Ref<MyCard>, kHandSize> cards;
    eng::Ref<PayTable> payTable;
    eng::Ref<eng::Button> btnNextBetId;
    eng::Ref<eng::Button> btnChooseBet;
    eng::Ref<eng::Button> btnMaxBetId;
    eng::Ref<eng::Button> btnDeal;
    eng::Ref<eng::Text> txtWinCoins;
    eng::Ref<eng::Text> txtStateTip;
    eng::Ref<eng::Text> txtBetId;  // inside btnNextBetId
    eng::Ref<eng::Text> txtBet;    // inside btnChooseBet

    PlayMode GetPlayMode() const override { return playMode; }
    PayTable* GetPayTable() override;
    void ShowMachine(bool isTrue) override;
    void ResetMachine(LevelScene level) override;
    void Deal() override;
    void UpdateUI() override;
    void OnCardHeld(bool, int) override {}
    std::vector<MyCard*> CardsInPlay() const override;

    void CheckToDeal();
    eng::Routine DealAnim();
    void DealOver();
    eng::Routine DrawAnim();
    void DrawOver();
    // A card drawn at random from what is left of the round's deck, and taken out of it.
    CardPtr GetRandCardData();
    void SetUnClickable();
    void ShowAllCards(bool isTrue);
    void SetResultManual();

    void Awake() override;
    void Start() override;

private:
    void FindParts();
    void BindButtons();
    // The best win of the hand on the table, with its row highlighted and named.
    void ShowBestWin(const Win& win);
};
