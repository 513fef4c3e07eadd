#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/anim/Routine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "game/poker/CardData.h"
#include "game/cards/MyDelegate.h"
#include "game/machines/TableMachine.h"
#include "game/poker/StrikeLadder.h"

namespace eng {
class Button;
class CanvasScaler;
class SceneObject;
class Text;
}  // namespace eng
class GameData;
class MyCard;
class StrikeCardsGroup;
class Win;

// The multi-strike machine: a ladder of four hands paid for at the first
// deal. A win moves play up a level, and level n pays its win times 2^n; a
// loss ends the round unless a free pass turned up while that level was
// dealt. The round's winnings are credited when it ends.
class MachineMultiStrike : public TableMachine {
public:
    static constexpr int kLevels = poker::StrikeLadder::kLevels;
    static constexpr float kDrawCardSeconds = 0.1f;
    static constexpr float kFreePassFoundSeconds = 0.2f;
    static constexpr float kFreePassShownSeconds = 1;
    static constexpr float kWinSweepSeconds = 1;
    static constexpr float kNextLevelSeconds = 1;
    static constexpr float kCoversStaySeconds = 2;
    static constexpr const char* kFreeLabel = "FREE";

    std::vector<eng::Ref<StrikeCardsGroup>> strikeCardsGroup;  // bottom level first
    std::array<eng::Ref<MyCard>, kHandSize> curCards;
    int curStrikeIndex = 0;
    std::int64_t winCoins = 0;
    bool isNextFree = false;
    eng::Ref<eng::SceneObject> objNextFreeAnim;
    eng::Ref<eng::SceneObject> StrikeGroups;
    float StrikeGroupsSacle = 1;
    eng::Ref<eng::Button> btnPays;
    eng::Ref<eng::Text> txtTotalBet;
    eng::Ref<eng::CanvasScaler> CS;
    // txtStateTip sits inside the box that travels to the level in play.

    MachineMultiStrike() : TableMachine(PlayMode::MultiStrike) {}

    // The round's cost: the chosen bet for each of the four levels.
    std::int64_t DealCost() const;

    void UpdateUI() override;
    std::vector<MyCard*> CardsInPlay() const override;

    void CheckToDeal() override;
    eng::Routine DealAnim();
    void DealOver();
    eng::Routine DrawAnim() override;
    void DrawOver();
    std::int64_t GetStrikeWinCoins(const Win& win) const;
    void GoNextStrike();
    eng::Routine DelayNextStrike();
    eng::Routine AroundOver();
    CardPtr GetRandCardData();
    void ShowAllCards(bool isTrue);

    // The scale that fits the ladder into the canvas area the scaler shows.
    static float FitScale(float baseScale, eng::Vec2 reference, eng::Vec2 shown);

    void Awake() override;
    void Start() override;

protected:
    void ResetTable(LevelScene level) override;
    // The GAME OVER box goes with the state tip.
    void ClearForPress() override;
    poker::CardRule Rule() const override;
    void FixDraw(poker::RoundRecord& round) override;
    void ShowResumedRound() override;

private:
    void FindParts();
    void Fitting();
    StrikeCardsGroup* LevelInPlay() const;
    void ChargeNewRound(GameData& data);
    void DealNextLevel();
    poker::RoundRecord RoundAtLevel() const;
    poker::Hand DealLevelHand();
    void ShowStateTip(bool isTrue);
    eng::Routine FindFreePass(MyCard& card);
    void PayLevel(Win win);
    void PassLevel();
    void EndRound();
    void CreditWinnings();
    void ShowLevelBelow(StrikeCardsGroup& level, const poker::Hand& hand);
    void HideCovers();
    void SubscribeToExit();
    void OnMachineExit();

    // Set from a round's first deal until its winnings are credited.
    bool winningsPending_ = false;
    // Where in the hand being dealt the free pass turned up; -1 when it did not.
    int freePassAt_ = -1;
    eng::RoutineHandle aroundOver_;
    eng::Subscription exitSubscription_;
};
