#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/poker/CardData.h"
#include "game/cards/IMachine.h"
#include "game/machines/GameChance.h"
#include "game/machines/ModeHoldCosts.h"
#include "game/machines/WinJudge.h"
#include "game/poker/Dealer.h"
#include "game/poker/Deck.h"
#include "game/poker/RoundRecord.h"

namespace eng {
class Button;
class Text;
}  // namespace eng
class GameData;
class MachineCtrl;
class MyCard;
class Win;

// What the three machines share: the parts every table has, the deck a round
// deals from, the opening of a game, the deal/draw button's two branches and
// the steps of a deal that go the same way on each. The rules of the round
// are the poker core's; the machines show what it deals and pays.
class TableMachine : public eng::Component, public IMachine {
public:
    static constexpr int kHandSize = 5;
    static constexpr float kDealCardSeconds = 0.1f;
    static constexpr const char* kGameOver = "GAME OVER";

    PlayMode playMode;
    poker::Deck listDealCards;
    eng::Ref<PayTable> payTable;
    eng::Ref<eng::Button> btnChooseBet;
    // The multi modes' max-bet button; the single-hand machine has its multiplier's instead.
    eng::Ref<eng::Button> btnMaxBet;
    eng::Ref<eng::Button> btnDeal;
    eng::Ref<eng::Text> txtWinCoins;
    eng::Ref<eng::Text> txtStateTip;
    eng::Ref<eng::Text> txtBet;  // inside btnChooseBet

    // The controller the machines live under; there is always one while they do.
    static MachineCtrl& Ctrl();

    PlayMode GetPlayMode() const override { return playMode; }
    PayTable* GetPayTable() override;
    void ShowMachine(bool isTrue) override;
    // Whatever the game left was doing, the table opens playable: the running
    // sequences stop, the input mask goes down and the controls take taps.
    void ResetMachine(LevelScene level) final;
    // Draws while the dealt hand waits for it, deals when idle. While cards
    // move it hurries them and keeps the press for when the table waits for
    // the player again.
    void Deal() final;
    // A deal or draw sequence has ended; a kept press acts once the table
    // waits for the player.
    void SequenceOver();
    // The stored round keeps every hold as it changes.
    void OnCardHeld(bool isHeld, int cardPosIndex) override;
    // The table just opened takes up a stored round: its hand dealt and held as
    // it was, waiting for the draw; a draw fixed before the program ended runs
    // at once, to the cards it was fixed to.
    void ResumeRound(const poker::RoundRecord& round);

    // Enables or disables every control of the machine; UpdateUI then
    // settles the max-bet button.
    void SetClickable(bool isTrue);

    void Start() override;
    // Values the holds that waited for the game's values.
    void Update() override;

protected:
    explicit TableMachine(PlayMode mode) : playMode(mode) {}

    // The machine's own part of opening a game, after the shared one.
    virtual void ResetTable(LevelScene level) = 0;
    virtual void CheckToDeal() = 0;
    virtual eng::Routine DrawAnim() = 0;
    // Fixes the round's draw from the deck: the hand it ends with (and, in
    // multi-hand, every extra hand's).
    virtual void FixDraw(poker::RoundRecord& round) = 0;
    // Shows the resumed round as its deal left it; round() is set.
    virtual void ShowResumedRound() = 0;
    // The controls that are off while cards move.
    virtual std::vector<eng::Button*> Controls() const;
    virtual void BindButtons();
    // What every press of DEAL or DRAW clears first.
    virtual void ClearForPress();

    // The pay table under the machine and the chosen bet's caption.
    void FindTableParts();
    // The player's data when it covers the cost and the table has a deck to
    // deal from; else null, with the coin panel offered when coins fall short.
    GameData* DataCovering(std::int64_t cost) const;
    // A round of the table as it stands: game, mode, bet and hands, nothing dealt yet.
    poker::RoundRecord NewRound() const;
    // The mode's way of taking a card from the deck.
    virtual poker::CardRule Rule() const { return {}; }
    // Deals and draws from listDealCards by the mode's rule, or the test
    // tool's hand in its place when it is set.
    poker::Dealer DealerOfRound();
    // listDealCards a fresh copy of the base deck, and the dealer of its round.
    poker::Dealer FreshDealer();
    // The dealt hand with each card not held replaced from the deck.
    poker::Hand DrawHand(const poker::RoundRecord& round);
    // A card by the mode's rule from what is left of the deck, taken out of it.
    CardPtr TakeFromDeck();
    // Charges a new round and stores it, in one step of the store.
    void ChargeRound(GameData& data, std::int64_t cost, int hands, poker::RoundRecord round);
    // The round in play, once its charge is taken; null otherwise.
    poker::RoundRecord* round() { return round_ ? &*round_ : nullptr; }
    const poker::RoundRecord* round() const { return round_ ? &*round_ : nullptr; }
    // Writes the round in play to the store again.
    void SaveRound();
    // The round in play becomes this one, in the store too.
    void KeepRound(poker::RoundRecord round);
    // The best win of the hand the round's draw ended with; none before the draw.
    poker::HandWin DrawnWin() const;
    // Ends the round: its winnings, when there are any, are paid in the same
    // step of the store that forgets the round.
    void EndRoundPaying(std::int64_t winCoins);
    // The resumed round's dealt cards face up on the table, held as they were.
    void LayDealtHand();
    // The Deal state and the controller's deal step, then the machine's deal sequence.
    void StartDealing(eng::Routine deal);
    // The dealt cards turned up one by one.
    eng::Routine TurnUpDealt(std::vector<MyCard*> hand, float secondsApart);
    // The cards not held turned down and up again one by one as the fixed
    // draw has them; a card the test tool changed follows.
    eng::Routine TurnUpDrawn(std::vector<MyCard*> hand, float secondsApart);
    // The dealt hand's best win lit on the pay table, with its clip, once
    // DRAW is on the button; the row's name, empty when nothing wins yet.
    std::string ShowDealtWin();
    // Lights the win's row; its name, empty when the table has no such row.
    std::string LightWinRow(const Win& win);
    // The multi modes' statistics: what the hold on the table gives up
    // against the best one for the round, counted once per draw.
    void CountHoldCost(int hands, int strikeLevel, bool freePass);

    // The evaluator of the game on the table, over the machine's pay table.
    WinJudge Judge() const { return WinJudge(Ctrl(), payTable.get()); }

    GameChance chance_;

private:
    ModeHoldCosts holdCosts_;

    bool IsMoving() const;
    void FixTheDraw();
    // The round in play takes the holds the cards show.
    void TakeHoldsFromTable();
    eng::Routine DrawOnceShown();

    bool pressPending_ = false;
    std::optional<poker::RoundRecord> round_;
};
