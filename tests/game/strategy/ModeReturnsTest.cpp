// The multi modes' returns under their own card rules: worked out exactly for
// a game dealt fairly, found again by simulating the machines' draws, and the
// same whether the tables are built at once or a slice at a time.
#include <gtest/gtest.h>

#include <chrono>

#include "game/poker/PokerTables.h"
#include "game/strategy/EvaluatorRules.h"
#include "game/strategy/FinalHands.h"
#include "game/strategy/HoldSums.h"
#include "game/strategy/ModeAnalyzer.h"
#include "game/strategy/ModeHolds.h"
#include "game/strategy/ModeSimulator.h"
#include "game/strategy/StrategyAnalyzer.h"
#include "game/strategy/WorkBudget.h"

namespace {

// Builds the whole chain for one game: rules from its pay table, the single-hand analyzer from the
// rules, and the mode's tables from the analyzer.
class ModeGame {
public:
    ModeGame(LevelScene game, PlayMode mode) {
        const GameTable table = TableOf(game);
        rules_ = std::make_unique<EvaluatorRules>(table.rows, table.wild, 1);
        analyzer_ = std::make_unique<StrategyAnalyzer>(*rules_);
        mode_ = std::make_unique<ModeAnalyzer>(*analyzer_, mode);
        // An unlimited budget finishes the tables in this one call, so the const accessors can be
        // used as soon as the object exists.
        mode_->Work(WorkBudget::Unlimited());
    }
    const StrategyAnalyzer& analyzer() const { return *analyzer_; }
    const ModeAnalyzer& mode() const { return *mode_; }
    CardType wild() const { return rules_->WildRank(); }
    const EvaluatorRules& rules() const { return *rules_; }

private:
    // Each of these is built from the one above it. Members are destroyed in reverse, so none
    // outlives what it was built from.
    std::unique_ptr<EvaluatorRules> rules_;
    std::unique_ptr<StrategyAnalyzer> analyzer_;
    std::unique_ptr<ModeAnalyzer> mode_;
};

// Counts slices of 1 µs until the work is done.
template <class Work>
int Slices(Work&& work) {
    // Starts at 1 because the last call, the one that reports the work done, ends the loop without
    // being counted in it.
    int slices = 1;
    while (!work(WorkBudget(std::chrono::microseconds(1)))) ++slices;
    return slices;
}

TEST(ModeReturns, TheSimulatedMachinesFindTheExactReturnsOfAFairlyDealtGame) {
    struct Case {
        LevelScene game;
        PlayMode mode;
        int hands;
        int rounds;
    };
    const Case cases[] = {
        {LevelScene::MULTIPLAY_JACKES_OR_BETTER, PlayMode::MultiPlay, 5, 120'000},
        {LevelScene::MULTIPLAY_JACKES_OR_BETTER, PlayMode::MultiPlay, 25, 40'000},
        {LevelScene::MULTISTRIKE_JACKES_OR_BETTER, PlayMode::MultiStrike, 1, 150'000},
    };
    for (const Case& c : cases) {
        const ModeGame game(c.game, c.mode);
        const double exact =
            c.mode == PlayMode::MultiPlay ? game.mode().MultiPlayReturn(c.hands) : game.mode().StrikeReturn();
        // The seed is fixed, so the estimate is repeatable. Its low and high bounds must enclose
        // the exact return worked out from the tables.
        ModeSimulator simulator(game.mode(), game.wild(), c.mode, c.hands, 11);
        simulator.Play(c.rounds);
        const ReturnEstimate estimate = simulator.Estimate();
        EXPECT_EQ(estimate.rounds, c.rounds);
        EXPECT_LT(estimate.low, exact) << EnumName(c.game) << " " << c.hands;
        EXPECT_GT(estimate.high, exact) << EnumName(c.game) << " " << c.hands;
    }
}

// Each return must be strictly below the one before, starting from the single hand, so this relies
// on the hand counts being listed in ascending order.
TEST(ModeReturns, RefillingWinningExtraHandsCostsMoreTheMoreHandsArePlayed) {
    const ModeGame game(LevelScene::MULTIPLAY_JACKES_OR_BETTER, PlayMode::MultiPlay);
    const double oneHand = game.analyzer().Solve(1).returnRate;
    double fewer = oneHand;
    for (int hands : kMultiPlayHandCounts) {
        const double ret = game.mode().MultiPlayReturn(hands);
        EXPECT_LT(ret, fewer) << hands;
        fewer = ret;
    }
    EXPECT_LT(game.mode().MultiPlayReturn(25), oneHand - 0.1);
}

TEST(ModeReturns, TheLadderPaysMoreThanPlayingEachLevelAsASingleHand) {
    const ModeGame game(LevelScene::MULTISTRIKE_JACKES_OR_BETTER, PlayMode::MultiStrike);
    const PerfectPlay level = game.analyzer().Solve(1);
    // Each level held as the single hand would be, winning with chance w: the
    // level pays R times its multiplier and is reached through every win or pass below.
    const double pass = 1 - std::pow(0.975, 5);
    const double w = 1 - level.noneProbability;
    double reach = 1, singleHandHolds = 0;
    for (int n = 0; n < 4; ++n) {
        singleHandHolds += reach * level.returnRate * (1 << n);
        // With w = 0.45 the second level is reached with chance 0.45 + 0.55 * 0.119, about 0.515,
        // and pays double. A pass no longer helps after the last level.
        reach *= w + (1 - w) * (n < 3 ? pass : 0);
    }
    // A round costs four credits, one for each level, so the sum is divided by 4 to give a return
    // per credit.
    singleHandHolds /= 4;
    // Single-hand holds ignore the worth of reaching the next level. Holds chosen for the ladder
    // must therefore do better, though by less than 0.05.
    EXPECT_GT(game.mode().StrikeReturn(), singleHandHolds);
    EXPECT_LT(game.mode().StrikeReturn(), singleHandHolds + 0.05);
    EXPECT_DOUBLE_EQ(game.mode().StrikeGoOn(3), 0);
}

TEST(ModeReturns, AllFiveHeldEveryHandPaysTheDealtHand) {
    const ModeGame game(LevelScene::MULTIPLAY_JACKES_OR_BETTER, PlayMode::MultiPlay);
    const poker::Hand royal = HandFrom("Ts Js Qs Ks As");
    FiveCodes sorted{};
    for (std::size_t i = 0; i < sorted.size(); ++i) sorted[i] = MakeCardCode(royal[i].rank, royal[i].suit);
    // The subset ranks and the class of the dealt hand are both taken from the codes in ascending
    // order.
    std::sort(sorted.begin(), sorted.end());
    const hold_math::SubsetRanks ranks = hold_math::RanksOfSubsets(sorted);
    const int dealtClass = game.analyzer().Hands().ClassOf(sorted);
    const HoldSums pay = HoldSums::Of(ranks, dealtClass, game.mode().Pays());
    const HoldSums wins = HoldSums::Of(ranks, dealtClass, game.mode().Wins());
    // The value is the sum over all hands: ten royals at 800 make 8000. A full hold leaves nothing
    // to draw, so no hand is lowered by a refill.
    EXPECT_DOUBLE_EQ(ModeHolds::MultiPlayValue(pay, wins, hold_math::kAllHeld, 10), 8000);
    EXPECT_EQ(ModeHolds::BestMultiPlay(pay, wins, 10).held, hold_math::kAllHeld);
    // Holding nothing, an extra hand draws any five cards: the mean of all hands, refilled when they win.
    const double anyHand = static_cast<double>(pay.allOthers[0]) / 2'598'960;
    const double anyWin = static_cast<double>(wins.allOthers[0]) / 2'598'960;
    // With two hands there is one main hand and one extra. The main hand draws from the 47 cards
    // not dealt, which gives 1,533,939 draws; taking its mean away leaves the extra hand. That one
    // keeps a win half the time and is otherwise drawn again: with a win chance of 0.2 it is worth
    // 0.6 of the mean.
    EXPECT_NEAR(ModeHolds::MultiPlayValue(pay, wins, 0, 2) - static_cast<double>(pay.unseen[0]) / 1'533'939,
                anyHand * (1 + anyWin) / 2, 1e-12);
}

TEST(ModeReturns, TablesBuiltASliceAtATimeAreTheTablesBuiltAtOnce) {
    const GameTable table = TableOf(LevelScene::DEUCES_WILD);
    const EvaluatorRules rules(table.rows, table.wild, 5);
    const StrategyAnalyzer atOnce(rules);
    StrategyAnalyzer sliced(rules, StrategyAnalyzer::Later::kBuild);
    EXPECT_FALSE(sliced.IsBuilt());
    // More than ten slices show that Build really stops when its budget runs out and picks up
    // where it left off.
    EXPECT_GT(Slices([&](const WorkBudget& budget) { return sliced.Build(budget); }), 10);
    ASSERT_TRUE(sliced.IsBuilt());
    // The doubles are compared exactly, so slicing must not change even the last bit of a sum.
    EXPECT_EQ(sliced.Solve(5).returnRate, atOnce.Solve(5).returnRate);
    const FiveCodes hand{MakeCardCode(CardType::_2, 0), MakeCardCode(CardType::_9, 1), MakeCardCode(CardType::_J, 1),
                         MakeCardCode(CardType::_Q, 2), MakeCardCode(CardType::_5, 3)};
    EXPECT_EQ(sliced.HoldValues(hand, 3).front().ev, atOnce.HoldValues(hand, 3).front().ev);

    const ModeGame whole(LevelScene::MULTISTRIKE_JACKES_OR_BETTER, PlayMode::MultiStrike);
    // Uses the finished analyzer inside whole, so only the mode's own tables are built in slices
    // here.
    ModeAnalyzer mode(whole.analyzer(), PlayMode::MultiStrike);
    EXPECT_GT(Slices([&](const WorkBudget& budget) { return mode.Work(budget); }), 10);
    EXPECT_EQ(mode.StrikeReturn(), whole.mode().StrikeReturn());
}

}  // namespace
