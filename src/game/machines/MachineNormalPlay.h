#pragma once
#include <array>
#include <vector>

#include "engine/anim/Routine.h"
#include "engine/core/Object.h"
#include "game/poker/CardData.h"
#include "game/machines/TableMachine.h"

namespace eng {
class Button;
class Text;
}  // namespace eng
class HoldHint;
class MyCard;
class Win;

// The single-hand machine: one hand of five cards from one copy of the deck,
// a bet multiplier of 1 to 5 on top of the chosen bet, and the pay table
// above the cards with the multiplier's column marked.
class MachineNormalPlay : public TableMachine {
public:
    static constexpr float kDrawCardSeconds = 0.15f;

    std::array<eng::Ref<MyCard>, kHandSize> cards;
    eng::Ref<eng::Button> btnNextBetId;
    eng::Ref<eng::Button> btnMaxBetId;
    eng::Ref<eng::Text> txtBetId;  // inside btnNextBetId
    eng::Ref<HoldHint> holdHint;   // on the machine's object, when the scene has one

    MachineNormalPlay() : TableMachine(PlayMode::NormalPlay) {}

    void UpdateUI() override;
    std::vector<MyCard*> CardsInPlay() const override;

    void CheckToDeal() override;
    eng::Routine DealAnim();
    void DealOver();
    eng::Routine DrawAnim() override;
    void DrawOver();
    // A card drawn at random from what is left of the round's deck, and taken out of it.
    CardPtr GetRandCardData();
    void ShowAllCards(bool isTrue);

    void Awake() override;

protected:
    void ResetTable(LevelScene level) override;
    std::vector<eng::Button*> Controls() const override;
    void BindButtons() override;
    void ClearForPress() override;
    void FixDraw(poker::RoundRecord& round) override;
    void ShowResumedRound() override;

private:
    void FindParts();
    // The win's row lit and its name in the state tip.
    void ShowBestWin(const Win& win);
};
