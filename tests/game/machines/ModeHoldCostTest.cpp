// The multi modes count what a hold gave up against the best hold for the
// whole round, as the single-hand table does: a pair of jacks thrown away
// costs coins, the best hold none.
#include <gtest/gtest.h>

#include "game/machines/MachineMultiPlay.h"
#include "game/machines/MachineMultiStrike.h"
#include "game/machines/MultiTableFixture.h"
#include "game/machines/TableStrategy.h"
#include "game/progress/PlayStats.h"

namespace {

template <class Machine>
class ModeHoldCost : public MultiTableFixture<Machine> {
protected:
    // Deals Js Jh 4s 7c 9d, draws with the cards `held` kept and returns the coins counted as given up.
    double PlayJacks(LevelScene game, PlayMode mode, std::vector<int> held) {
        this->OpenGame(game, mode);
        const std::int64_t before = PlayStats::Of(game).holdCostCents;
        this->ctrl->OnBtnDeal();
        EXPECT_GT(this->FramesUntil(DealState::WaitDraw), 0);
        const std::vector<MyCard*> cards = this->multi->CardsInPlay();
        const std::vector<CardPtr> jacks = EvalTable::Hand("Js Jh 4s 7c 9d");
        for (std::size_t i = 0; i < cards.size(); ++i) cards[i]->ResetCard(jacks[i], false);
        for (int i : held) cards[static_cast<std::size_t>(i)]->IsHeld(true);
        this->ctrl->OnBtnDeal();
        EXPECT_GT(this->FramesUntil([&] { return TableStrategy::ModeReady(game, mode) != nullptr; }, 5000), -1);
        this->Frames(2);
        return static_cast<double>(PlayStats::Of(game).holdCostCents - before) / 100;
    }
};

using MultiPlayHoldCost = ModeHoldCost<MachineMultiPlay>;

TEST_F(MultiPlayHoldCost, ThrowingAwayAPairOfJacksCostsTheRoundsDifferenceOnEveryHand) {
    const double coins = PlayJacks(LevelScene::MULTIPLAY_JACKES_OR_BETTER, PlayMode::MultiPlay, {});
    // 25 hands of 100 coins, each worth over a credit more with the jacks kept.
    EXPECT_GT(coins, 2000);
    EXPECT_LT(coins, 4500);
    EXPECT_EQ(PlayJacks(LevelScene::MULTIPLAY_JACKES_OR_BETTER, PlayMode::MultiPlay, {0, 1}), 0);
}

using MultiStrikeHoldCost = ModeHoldCost<MachineMultiStrike>;

TEST_F(MultiStrikeHoldCost, ThrowingAwayAPairOfJacksOnTheFirstLevelCostsCoins) {
    const double coins = PlayJacks(LevelScene::MULTISTRIKE_JACKES_OR_BETTER, PlayMode::MultiStrike, {});
    EXPECT_GT(coins, 50);
    EXPECT_LT(coins, 1000);
    EXPECT_EQ(PlayJacks(LevelScene::MULTISTRIKE_JACKES_OR_BETTER, PlayMode::MultiStrike, {0, 1}), 0);
}

}  // namespace
