/*
 * Tests the rules of the four-level strike game: what a level pays, where a hand leads, how a
 * level is dealt and how the round record moves up. The first two need no cards. The dealing test
 * replaces chance with scripted draws, so both the hand and the moment a free pass appears are
 * known beforehand.
 */
#include "game/poker/StrikeLadder.h"

#include <gtest/gtest.h>

#include <limits>

#include "PokerFakes.h"

namespace {

using poker::Deck;
using poker::StrikeLadder;
using Step = StrikeLadder::Step;

TEST(StrikeLadder, LevelsPayOneTwoFourAndEightTimesAndNeverWrap) {
    constexpr std::int64_t kTop = std::numeric_limits<std::int64_t>::max();
    const std::vector<std::pair<int, std::int64_t>> pays{{0, 100}, {1, 200}, {2, 400}, {3, 800}};
    for (const auto& [level, coins] : pays) EXPECT_EQ(StrikeLadder::LevelPay(100, level), coins) << level;
    // One more than a quarter of the largest value, times four, would overflow; the pay stops at
    // the largest value instead.
    EXPECT_EQ(StrikeLadder::LevelPay(kTop / 4 + 1, 2), kTop);
    EXPECT_EQ(StrikeLadder::LevelPay(0, 3), 0);
    // The cost is the bet once for each of the four levels, 4 * 300.
    EXPECT_EQ(StrikeLadder::Cost(300), 1200);
}

TEST(StrikeLadder, AWinMovesUpAPassCarriesALossUpAnyOtherLossEndsTheRound) {
    const poker::HandWin win{WinType::JACKS_OR_BETTER, 100};
    EXPECT_EQ(StrikeLadder::After(win, false), Step::Paid);
    EXPECT_EQ(StrikeLadder::After(win, true), Step::Paid);
    EXPECT_EQ(StrikeLadder::After({}, true), Step::Passed);
    EXPECT_EQ(StrikeLadder::After({}, false), Step::Over);
    EXPECT_EQ(StrikeLadder::NextLevel(0), 1);
    EXPECT_EQ(StrikeLadder::NextLevel(2), 3);
    EXPECT_EQ(StrikeLadder::NextLevel(3), 0);  // the ladder is complete
}

// Every dealt card tries for the pass until one finds it; the last level never has one.
TEST(StrikeLadder, AFreePassTurnsUpOnceALevelAndNeverOnTheLast) {
    struct Case {
        int level;
        bool pending;
        std::deque<float> tries;
        int foundAt;
    };
    // A try of 2.4 finds the pass on level 0, while 2.5 on level 2 still misses. With a pass
    // already pending, or on level 3, no tries are scripted, so making one would fail the test.
    for (const Case& c : {Case{0, false, {50, 2.4f}, 1}, Case{2, false, {3, 3, 3, 3, 2.5f}, -1}, Case{1, false, {0}, 0},
                          Case{3, false, {}, -1}, Case{1, true, {}, -1}}) {
        Deck deck(FullDeck());
        ScriptedChance chance;
        // Drawing 0 five times takes the front card each time, hence 2s to 6s.
        chance.ints = {0, 0, 0, 0, 0};
        chance.reals = c.tries;
        poker::Dealer dealer(deck, chance, {});
        const StrikeLadder::LevelDeal deal = StrikeLadder::DealLevel(dealer, chance, c.level, c.pending);
        EXPECT_EQ(deal.freePassAt, c.foundAt) << "level " << c.level;
        EXPECT_EQ(HandText::Of(deal.hand), "2s 3s 4s 5s 6s");
        // Leftover values would mean that dealing stopped trying too early.
        EXPECT_TRUE(chance.reals.empty()) << "level " << c.level;
    }
}

TEST(StrikeLadder, MovingUpKeepsTheDrawnHandBelowAndClearsTheLevel) {
    poker::RoundRecord round;
    round.mode = PlayMode::MultiStrike;
    round.game = LevelScene::MULTISTRIKE_BONUS_POKER;
    round.bet = 100;
    round.strike = 1;
    round.freePass = true;
    // One hand below matches strike level 1; after the move there must be two for level 2.
    round.levelsBelow = {HandOf("As Ah Ac Kh Kd")};
    round.dealt = HandOf("2s 3h 7c 9d Jd");
    round.held = {true, false, false, false, false};
    round.drawn = HandOf("2s 4h 4c 9h Jc");
    const poker::RoundRecord next = StrikeLadder::AtLevel(round, 2, 900);
    EXPECT_EQ(next.strike, 2);
    EXPECT_EQ(next.strikeWin, 900);
    EXPECT_FALSE(next.freePass);
    EXPECT_FALSE(next.dealt);
    EXPECT_FALSE(next.drawn);
    EXPECT_EQ(next.held, poker::Holds{});
    ASSERT_EQ(next.levelsBelow.size(), 2u);
    EXPECT_EQ(HandText::Of(next.levelsBelow[1]), "2s 4h 4c 9h Jc");
    // Stored, it is a round between two levels that the table can play on.
    EXPECT_TRUE(poker::RoundRecord::Decode(next.Encode()).record);
}

}  // namespace
