/*
 * Checks the per-game play figures and their totals, first by calling the static counters directly
 * and then by playing rounds on a table. The direct tests install an in-memory settings store
 * before each test. The counters keep their figures there under keys such as
 * stats.JACKS_OR_BETTER.hands, so a test can plant odd values or look for keys left behind. The
 * table tests deal, tap holds and draw, then read the same figures back.
 */
#include "game/progress/PlayStats.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/RuntimeContext.h"
#include "engine/services/SettingsAccess.h"
#include "game/machines/TableFixture.h"
#include "game/machines/PayTable.h"
#include "game/strategy/EvaluatorRules.h"
#include "game/strategy/StrategyAnalyzer.h"

namespace {

using L = LevelScene;

class PlayStatsTest : public ::testing::Test {
protected:
    // The fixture is built anew for each test, so every test starts with an empty store and no
    // counts carry over.
    void SetUp() override { eng::Settings::Install(store); }

    eng::RuntimeContext context;  // the store goes with it
    std::shared_ptr<eng::MemorySettingsStore> store = std::make_shared<eng::MemorySettingsStore>();
};

TEST_F(PlayStatsTest, CountsPerGameAndSumsTheGamesWithTheBestWinOfAll) {
    PlayStats::AddHands(L::JACKS_OR_BETTER, 1, 500);
    PlayStats::AddWin(L::JACKS_OR_BETTER, 4500);
    PlayStats::AddHands(L::JACKS_OR_BETTER, 1, 500);
    PlayStats::AddWin(L::JACKS_OR_BETTER, 500);
    // 12.345 coins are 1234.5 cents, and the figure is kept in whole cents, hence the 1235 below.
    PlayStats::AddHoldCost(L::JACKS_OR_BETTER, 12.345);
    // One round of 25 hands adds 25 to the hand count, while the bet passed in is the sum for the
    // whole round.
    PlayStats::AddHands(L::MULTIPLAY_DEUCES_WILD, 25, 2500);
    PlayStats::AddWin(L::MULTIPLAY_DEUCES_WILD, 9000);

    const PlayFigures jacks = PlayStats::Of(L::JACKS_OR_BETTER);
    EXPECT_EQ(jacks.hands, 2);
    EXPECT_EQ(jacks.coinsBet, 1000);
    EXPECT_EQ(jacks.coinsWon, 5000);
    EXPECT_EQ(jacks.bestWin, 4500);
    EXPECT_EQ(jacks.holdCostCents, 1235);
    EXPECT_DOUBLE_EQ(jacks.ReturnSoFar(), 5.0);

    const auto games = PlayStats::Games();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].game, L::MULTIPLAY_DEUCES_WILD) << "most hands first";
    const PlayFigures all = PlayStats::Totals();
    EXPECT_EQ(all.hands, 27);
    EXPECT_EQ(all.coinsBet, 3500);
    EXPECT_EQ(all.coinsWon, 14000);
    // The best win is the larger of 4500 and 9000, not their sum, unlike the three figures above
    // it.
    EXPECT_EQ(all.bestWin, 9000);
}

TEST_F(PlayStatsTest, SurvivesOddStoredValuesAndHugeFiguresAndResetsAll) {
    store->SetString("stats.JACKS_OR_BETTER.bet", "not a number");
    // A figure is read from text: this integer entry counts as 0 below, while the digits stored as
    // a string for the hands are read in full.
    store->SetInt("stats.JACKS_OR_BETTER.won", 77);
    // This is the largest 64-bit value, so adding one more hand must stay there and not wrap round
    // to a negative count.
    store->SetString("stats.JACKS_OR_BETTER.hands", "9223372036854775807");
    PlayStats::AddHands(L::JACKS_OR_BETTER, 1, 100);
    const PlayFigures jacks = PlayStats::Of(L::JACKS_OR_BETTER);
    EXPECT_EQ(jacks.hands, INT64_MAX) << "saturates";
    EXPECT_EQ(jacks.coinsBet, 100) << "an unreadable figure starts again from 0";
    EXPECT_EQ(jacks.coinsWon, 0);
    // Scenes and unknown values are no games.
    PlayStats::AddHands(L::LobbyScene, 1, 100);
    EXPECT_EQ(PlayStats::Games().size(), 1u);

    PlayStats::Reset();
    EXPECT_TRUE(PlayStats::Games().empty());
    // Reset removes the stored keys themselves; writing zeros would leave this key behind.
    EXPECT_FALSE(store->HasKey("stats.JACKS_OR_BETTER.hands"));
}

class StatsOfPlay : public TableFixture {};

TEST_F(StatsOfPlay, ARoundCountsItsHandBetAndWinWithTheCoins) {
    Open();
    // Three aces and two kings are a full house, paying 9 for 1: the bet of 100 wins 900. All five
    // cards are held below, so the draw cannot change the hand.
    Force(CardType::_A, CardType::_A, CardType::_A, CardType::_K, CardType::_K);
    DealAndWait();
    for (int i = 0; i < 5; ++i) TapOn("MachineNormalPlay/cards_" + std::to_string(i));
    DrawAndWait();
    const PlayFigures jacks = PlayStats::Of(LevelScene::JACKS_OR_BETTER);
    EXPECT_EQ(jacks.hands, 1);
    EXPECT_EQ(jacks.coinsBet, 100);
    EXPECT_EQ(jacks.coinsWon, 900);
    EXPECT_EQ(jacks.bestWin, 900);
    EXPECT_EQ(data->TotalCoins(), 20000 - 100 + 900);
}

// Without HINT and with the trainer off, a hold worse than the best still
// counts what it gave up: 100 coins times the credits between the two holds,
// from the first round after the game opens.
TEST_F(StatsOfPlay, FortyPoorHoldsWithoutHintOrTrainerCountTheirLostCoins) {
    ctrl->ResetMachine(LevelScene::JACKS_OR_BETTER, PlayMode::NormalPlay);
    // The same values, worked out apart from the table's own.
    const EvaluatorRules tableRules(ctrl->payTable->dicWin, ctrl->wildType, 5);
    const StrategyAnalyzer analyzer(tableRules);
    double expectedCents = 0;
    for (int round = 0; round < 40; ++round) {
        DealAndWait();
        FiveCodes dealt{};
        for (int i = 0; i < 5; ++i) dealt[static_cast<std::size_t>(i)] = MakeCardCode(Card(i).cardData->cardType, Card(i).cardData->cardTypeOf4);
        // Poor: the one hold of the first card alone.
        TapOn("MachineNormalPlay/cards_0");
        // Hold values come best first, so the front is the best play. Bit 0 of the held mask is
        // the first card, which makes 1 the hold that was tapped. All 32 holds are listed, so the
        // search finds it.
        const std::vector<HoldValue> holds = analyzer.HoldValues(dealt, 1);
        const double kept = std::find_if(holds.begin(), holds.end(), [](const HoldValue& h) { return h.held == 1; })->ev;
        // A gap of 0.5 credits is 50 coins, or 5000 cents. Each round is rounded by itself before
        // it is added, and the 1e-9 margin keeps floating-point noise between equal holds from
        // counting as a loss.
        if (holds.front().ev - kept > 1e-9) expectedCents += std::round((holds.front().ev - kept) * 100 * 100);
        DrawAndWait();
    }
    RunSeconds(1.0);
    // This floor of 4000 cents, one coin a round, keeps the comparison below from passing on two
    // totals near zero.
    ASSERT_GT(expectedCents, 40 * 100) << "forty poor holds give up a good deal";
    EXPECT_NEAR(static_cast<double>(PlayStats::Of(LevelScene::JACKS_OR_BETTER).holdCostCents), expectedCents, 1.0);
}

}  // namespace
