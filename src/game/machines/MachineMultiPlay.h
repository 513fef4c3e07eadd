#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/anim/Routine.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "game/poker/CardData.h"
#include "game/cards/MyDelegate.h"
#include "game/machines/Win.h"
#include "game/machines/TableMachine.h"
#include "game/poker/MultiHandDraw.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng
class ExtraCardsGroup;
class MultiPlayResultPanel;
class MyCard;

// The multi-hand machine: 5, 10, 15 or 25 hands from one held hand. The main
// hand is dealt and drawn from its own deck; the held cards are copied into
// every extra hand, whose other places fill independently. Each hand is paid
// on its own and the tally counts the round's wins by kind.
class MachineMultiPlay : public TableMachine {
public:
    static constexpr int kHandsAtOpen = 25;
    static constexpr float kDrawCardSeconds = 0.15f;
    static constexpr float kExtraCardSeconds = 1.0f / 60;  // a frame per card of the extra hands
    // One in this many wild cards that come up is set aside.
    static constexpr int kWildRedrawOdds = poker::MultiHandDraw::kWildRedrawOdds;
    static constexpr const char* kWildRedrawLog = "败者食尘！";
    // The grid's scale shrinks by this much per column, from kGridBaseScale.
    static constexpr float kGridBaseScale = 2.5f;
    static constexpr float kGridScalePerColumn = 0.3f;

    using Hand = std::array<eng::Ref<MyCard>, kHandSize>;

    int hands = kHandsAtOpen;
    Hand cards;
    std::vector<Hand> listExtraCards;
    std::vector<eng::Ref<ExtraCardsGroup>> extraCardsGroup;
    eng::Ref<MultiPlayResultPanel> resultPanel;
    eng::Ref<eng::SceneObject> LittleCards;
    eng::Ref<eng::Button> btnHands;
    eng::Ref<eng::Text> txtTotalBet;
    std::vector<Win> listTotalWin;
    std::vector<int> listHands{kMultiPlayHandCounts.begin(), kMultiPlayHandCounts.end()};
    std::int64_t totalBet = 0;
    int extraCardCol = 5;

    MachineMultiPlay() : TableMachine(PlayMode::MultiPlay) {}

    std::int64_t TotalBet() const { return totalBet; }
    void TotalBet(std::int64_t value);
    // The round's cost: the chosen bet for every hand.
    std::int64_t DealCost() const;

    void UpdateUI() override;
    void OnCardHeld(bool isHeld, int cardPosIndex) override;
    std::vector<MyCard*> CardsInPlay() const override;

    // -1 steps to the next count (the hands button); any other n is the count.
    void OnBtnHands(int n);
    void UpdateTotalBet(std::int64_t chooseBet);
    void OnMachineExit();
    void CheckToDeal() override;
    eng::Routine DealAnim();
    void DealOver();
    eng::Routine DrawAnim() override;
    // true: from the main hand's deck, taken out of it. false: an extra
    // hand's card of any rank and suit.
    CardPtr GetRandCardData(bool isFromSamePoker);
    // Pays the hand into the round's wins and shows it; returns its best win (NONE when it loses).
    Win CheckCardsWin(std::span<MyCard* const> checkCards, bool isShowWinFrame);
    void DrawOver();
    void ShowAllCards(bool isTrue);
    void ShowExtraCard(MyCard& card, bool isTrue);

    // Columns and scale the extra-hand grid takes for a number of hands.
    static int ColumnsFor(int handCount, std::span<const int> handCounts);
    static float GridScaleFor(int columns);

    void Awake() override;

protected:
    void ResetTable(LevelScene level) override;
    std::vector<eng::Button*> Controls() const override;
    // The tally goes with the state tip.
    void ClearForPress() override;
    poker::CardRule Rule() const override;
    void FixDraw(poker::RoundRecord& round) override;
    void ShowResumedRound() override;

private:
    void FindParts();
    void Subscribe();
    void Unsubscribe();
    void ShowHandsInPlay();
    void ClearLastRound();
    void LayOutGrid();
    bool IsHeldPosition(std::size_t p) const;
    // The held card copied into every extra hand, or taken back.
    void CopyHold(bool isHeld, int cardPosIndex);
    void TurnDownCardsToDraw();
    eng::Routine DrawMainHand();
    // The extra hands in play, in the order they are drawn.
    std::vector<std::size_t> ExtraDrawOrder() const;
    // The extra hands drawn against what is left of the main hand's deck.
    poker::MultiHandDraw ExtraHands(const poker::HandJudge& judge);
    eng::Routine DrawExtraHand(std::size_t j);
    eng::Color ColorOfNewWin(WinType winType) const;
    ExtraCardsGroup* FrameOf(const MyCard& card) const;

    eng::Subscription betSubscription_;
    eng::Subscription exitSubscription_;
};
