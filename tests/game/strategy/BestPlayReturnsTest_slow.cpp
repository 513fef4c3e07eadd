// The returns the single-hand tables show are the analyzer's own figures.
#include "game/strategy/BestPlayReturns.h"

#include <gtest/gtest.h>

#include "game/poker/PokerTables.h"
#include "game/strategy/EvaluatorRules.h"
#include "game/strategy/StrategyAnalyzer.h"

namespace {

class WrittenReturn : public ::testing::TestWithParam<LevelScene> {};

// The written figures are compared with a full solve of the game's current table, so a changed pay
// row fails here until the written return is changed too.
TEST_P(WrittenReturn, IsTheAnalyzersAtEveryBetLevel) {
    const GameTable table = TableOf(GetParam());
    const EvaluatorRules rules(table.rows, table.wild, 5);
    const StrategyAnalyzer analyzer(rules);
    for (int level = 1; level <= 5; ++level) {
        const auto written = BestPlayReturns::Of(GetParam(), level);
        // Must stop the test when there is no figure, since the next line dereferences the
        // optional.
        ASSERT_TRUE(written) << level;
        // 5e-9 is half a unit in the eighth decimal place, so a figure correctly rounded to eight
        // decimals passes.
        EXPECT_NEAR(*written, analyzer.Solve(level).returnRate, 5e-9) << level;
    }
}

using L = LevelScene;
// Only the games listed here are compared; a new single-hand game has to be added to be covered.
INSTANTIATE_TEST_SUITE_P(SingleHandGames, WrittenReturn,
                         ::testing::Values(L::JACKS_OR_BETTER, L::BONUS_POKER, L::BONUS_POKER_DELUXE,
                                           L::DOUBLE_BONUS_POKER, L::WHITE_HOT_ACES, L::ACESandFACES_POKER,
                                           L::DOUBLE_DOUBLE_BONUS, L::TRIPLE_DOUBLE_BONUS, L::ALL_AMERICAN,
                                           L::DEUCES_WILD),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

// Of answers with an empty optional, not with 0, so a caller can tell a missing figure from a
// return of nothing.
TEST(WrittenReturns, NoneForGamesOfTheMultiModesOrLevelsOutsideOneToFive) {
    EXPECT_FALSE(BestPlayReturns::Of(LevelScene::MULTIPLAY_JOKERS_WILD, 1));
    EXPECT_FALSE(BestPlayReturns::Of(LevelScene::JACKS_OR_BETTER, 0));
    EXPECT_FALSE(BestPlayReturns::Of(LevelScene::JACKS_OR_BETTER, 6));
}

}  // namespace
