// The multi modes' returns under their own card rules: the strike ladder of
// a fairly dealt game has an exact return the simulation must find, and the
// rules that set wild cards aside or refill winning extra hands lower it.
#include "game/strategy/ModeSimulator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/cards/EvalTable.h"
#include "game/machines/TableRules.h"
#include "game/strategy/StrategyAnalyzer.h"

namespace {

class ModeGame {
public:
    explicit ModeGame(LevelScene game) {
        table_.Load(game);
        rules_ = std::make_unique<TableRules>(*table_.ctrl, *table_.payTable, 1);
        analyzer_ = std::make_unique<StrategyAnalyzer>(*rules_);
    }
    const StrategyAnalyzer& analyzer() const { return *analyzer_; }
    CardType wild() const { return table_.ctrl->wildType; }

private:
    EvalTable table_;
    std::unique_ptr<TableRules> rules_;
    std::unique_ptr<StrategyAnalyzer> analyzer_;
};

TEST(ModeSimulator, StrikeLadderOfAFairDeckFindsItsExactReturn) {
    const ModeGame game(LevelScene::MULTISTRIKE_JACKES_OR_BETTER);
    const PerfectPlay level = game.analyzer().Solve(1);
    const double exact = ModeSimulator::FairStrikeReturn(level.returnRate, 1 - level.noneProbability);
    ModeSimulator simulator(game.analyzer(), game.wild(), PlayMode::MultiStrike, 7);
    simulator.Play(60'000);
    const ReturnEstimate estimate = simulator.Estimate(1);
    EXPECT_EQ(estimate.rounds, 60'000);
    EXPECT_GT(estimate.halfWidth, 0);
    EXPECT_NEAR(estimate.mean, exact, 1.5 * estimate.halfWidth) << exact;
}

TEST(ModeSimulator, FairStrikeReturnDoublesEachLevelReached) {
    // Always winning: 1 + 2 + 4 + 8 level returns over four credits.
    EXPECT_DOUBLE_EQ(ModeSimulator::FairStrikeReturn(1.0, 1.0), 15.0 / 4);
    // Never winning: only the first level pays, and free passes carry play on.
    const double pass = 1 - std::pow(0.975, 5);
    EXPECT_DOUBLE_EQ(ModeSimulator::FairStrikeReturn(1.0, 0.0), (1 + 2 * pass + 4 * pass * pass + 8 * pass * pass * pass) / 4);
}

TEST(ModeSimulator, RefillingWinningExtraHandsLowersTheMultiHandReturn) {
    const ModeGame game(LevelScene::MULTIPLAY_JACKES_OR_BETTER);
    const double oneHand = game.analyzer().Solve(1).returnRate;
    ModeSimulator simulator(game.analyzer(), game.wild(), PlayMode::MultiPlay, 3);
    simulator.Play(4'000);
    const ReturnEstimate single = simulator.Estimate(1);
    const ReturnEstimate many = simulator.Estimate(25);
    // One hand is the main hand alone, held as the analyzer says: its exact value.
    EXPECT_NEAR(single.mean, oneHand, 3 * single.halfWidth);
    // Extra hands that win keep their pay only half the time: far below one hand.
    EXPECT_LT(many.mean + many.halfWidth, oneHand - 0.1);
    EXPECT_GT(many.mean, 0.5);
}

}  // namespace
