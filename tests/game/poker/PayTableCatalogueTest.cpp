/*
 * Compares the catalogue's pay tables with figures written out by hand. The first test fixes the
 * row order, the level-one pays and the wild rank of each listed game. The next two cover the
 * higher levels, one by spelling out chosen rows at all five levels and one by comparing variants
 * with the table they are based on. The last two check that a build shares nothing with an earlier
 * one and that levels without a table give a null builder. The row lists at the top are shared by
 * many games, so a change to one alters what several games are expected to have.
 */
#include "game/poker/PayTableCatalogue.h"

#include <gtest/gtest.h>

#include <vector>


namespace {

using enum WinType;
using Rows = std::vector<WinType>;

// The order counts, since the lists are compared element by element with the table as it is
// iterated and the pays in kGames line up with them by position.
const Rows kJacksRows{ROYAL_FLUSH, STRAIGHT_FLUSH, _4_OF_A_KIND, FULL_HOUSE,     FLUSH,
                      STRAIGHT,    _3_OF_A_KIND,   TWO_PAIR,     JACKS_OR_BETTER};
const Rows kBonusRows{ROYAL_FLUSH, STRAIGHT_FLUSH, _4_ACES,      _4_2sd3sd4s, _4_5s_THRU_KINGS, FULL_HOUSE,
                      FLUSH,       STRAIGHT,       _3_OF_A_KIND, TWO_PAIR,    JACKS_OR_BETTER};
// Splits the fours differently from kBonusRows: jacks to kings in one row, twos to tens in the
// other, with the aces on their own.
const Rows kAcesFacesRows{ROYAL_FLUSH, STRAIGHT_FLUSH, _4_ACES,      _4_JsdQsdKs, _4_2s_THRU_10s, FULL_HOUSE,
                          FLUSH,       STRAIGHT,       _3_OF_A_KIND, TWO_PAIR,    JACKS_OR_BETTER};
// The two rows that depend on the kicker stand above the plain rows for the same fours, so a
// search from the top that keeps the first of equal pays settles on the more specific row.
const Rows kDoubleDoubleRows{ROYAL_FLUSH,      STRAIGHT_FLUSH, _4_ACES_WITH_ANY_2d3d4, _4_2sd3sd4sd_Wg_ACEd2d3d4,
                             _4_ACES,          _4_2sd3sd4s,    _4_5s_THRU_KINGS,       FULL_HOUSE,
                             FLUSH,            STRAIGHT,       _3_OF_A_KIND,           TWO_PAIR,
                             JACKS_OR_BETTER};
// Three of a kind is the lowest row here; there is none for two pair or for a high pair.
const Rows kDeucesRows{ROYAL_FLUSH_NO_DEUCES, _4_DEUCES,  ROYAL_FLUSH_Wg_DEUCE, _5_Of_A_KIND, STRAIGHT_FLUSH,
                       _4_OF_A_KIND,          FULL_HOUSE, FLUSH,                STRAIGHT,     _3_OF_A_KIND};
// The lowest row asks for kings, where the natural games ask for jacks.
const Rows kJokersRows{ROYAL_FLUSH_NO_DEUCES, _5_Of_A_KIND, ROYAL_FLUSH_Wg_DEUCE, STRAIGHT_FLUSH,
                       _4_OF_A_KIND,          FULL_HOUSE,   FLUSH,                STRAIGHT,
                       _3_OF_A_KIND,          TWO_PAIR,     KINGS_OR_BETTER};
const Rows kBonusDeucesRows{ROYAL_FLUSH_NO_DEUCES, _4_DEUCES_WITH_ACE, _4_DEUCES,  ROYAL_FLUSH_Wg_DEUCE,
                            _5_ACES,               _5_Of_A_KIND,       STRAIGHT_FLUSH, _4_OF_A_KIND,
                            FULL_HOUSE,            FLUSH,              STRAIGHT,   _3_OF_A_KIND};

// The rows member is a reference to one of the lists above, so a Game must not outlive its list;
// both are constants of this file.
struct Game {
    LevelScene level;
    CardType wild;
    const Rows& rows;
    std::vector<std::int64_t> levelOne;  // the pays at bet level 1, row by row
};

using L = LevelScene;
constexpr CardType kNone = CardType::None;

// Each list of pays must be as long as its row list. In BONUS_POKER the fifth pay, 25, belongs to
// the fifth row of kBonusRows, _4_5s_THRU_KINGS.
const std::vector<Game> kGames = {
    {L::JACKS_OR_BETTER, kNone, kJacksRows, {250, 50, 25, 9, 6, 4, 3, 2, 1}},
    {L::BONUS_POKER, kNone, kBonusRows, {250, 50, 80, 40, 25, 8, 5, 4, 3, 2, 1}},
    {L::BONUS_POKER_DELUXE, kNone, kJacksRows, {250, 50, 80, 9, 6, 4, 3, 1, 1}},
    {L::DOUBLE_BONUS_POKER, kNone, kBonusRows, {250, 50, 160, 80, 50, 9, 6, 5, 3, 1, 1}},
    {L::WHITE_HOT_ACES, kNone, kBonusRows, {250, 100, 240, 120, 50, 9, 5, 4, 3, 1, 1}},
    {L::ACESandFACES_POKER, kNone, kAcesFacesRows, {250, 50, 80, 40, 25, 8, 5, 4, 3, 2, 1}},
    {L::DOUBLE_DOUBLE_BONUS, kNone, kDoubleDoubleRows, {250, 50, 400, 160, 160, 80, 50, 9, 5, 4, 3, 1, 1}},
    {L::TRIPLE_DOUBLE_BONUS, kNone, kDoubleDoubleRows, {400, 50, 400, 400, 160, 80, 50, 9, 6, 4, 2, 1, 1}},
    {L::ALL_AMERICAN, kNone, kJacksRows, {800, 200, 30, 8, 8, 8, 3, 1, 1}},
    {L::DEUCES_WILD, CardType::_2, kDeucesRows, {800, 200, 200, 30, 8, 8, 8, 3, 1, 1}},
    {L::MULTIPLAY_JACKES_OR_BETTER, kNone, kJacksRows, {800, 50, 25, 9, 6, 4, 3, 2, 1}},
    {L::MULTIPLAY_DOUBLE_DOUBLE_BONUS, kNone, kDoubleDoubleRows, {800, 50, 400, 160, 160, 80, 50, 9, 6, 4, 3, 1, 1}},
    {L::MULTIPLAY_DEUCES_WILD, CardType::_2, kDeucesRows, {800, 200, 20, 12, 10, 4, 4, 3, 2, 1}},
    {L::MULTIPLAY_JOKERS_WILD, CardType::_J, kJokersRows, {800, 200, 100, 50, 18, 7, 5, 3, 2, 1, 1}},
    {L::MULTIPLAY_BONUS_POKER, kNone, kBonusRows, {800, 50, 80, 40, 25, 6, 5, 4, 3, 2, 1}},
    {L::MULTIPLAY_DOUBLE_BONUS, kNone, kBonusRows, {800, 50, 160, 80, 50, 9, 7, 4, 3, 1, 1}},
    {L::MULTIPLAY_SUPER_ACES_BONUS, kNone, kBonusRows, {800, 60, 400, 80, 50, 6, 5, 4, 3, 1, 1}},
    {L::MULTIPLAY_SUPER_DOUBLE_BONUS, kNone, kAcesFacesRows, {250, 50, 80, 40, 25, 8, 5, 4, 3, 2, 1}},
    {L::MULTIPLAY_TRIPLE_DOUBLE_BONUS, kNone, kDoubleDoubleRows, {800, 50, 800, 400, 160, 80, 50, 8, 5, 4, 2, 1, 1}},
    {L::MULTISTRIKE_JACKES_OR_BETTER, kNone, kJacksRows, {800, 50, 25, 7, 5, 4, 3, 2, 1}},
    {L::MULTISTRIKE_DEUCES_WILD, CardType::_2, kDeucesRows, {800, 200, 20, 12, 10, 4, 4, 3, 2, 1}},
    {L::MULTISTRIKE_BONUS_POKER, kNone, kBonusRows, {800, 50, 80, 40, 25, 6, 5, 4, 3, 2, 1}},
    {L::MULTISTRIKE_DOUBLE_BONUS, kNone, kBonusRows, {800, 50, 160, 80, 50, 9, 5, 4, 3, 1, 1}},
    {L::MULTISTRIKE_DOUBLE_DOUBLE_BONUS, kNone, kDoubleDoubleRows, {800, 50, 400, 160, 160, 80, 50, 8, 6, 4, 3, 1, 1}},
    {L::MULTISTRIKE_TRIPLE_DOUBLE_BONUS, kNone, kDoubleDoubleRows, {800, 50, 800, 400, 160, 80, 50, 9, 5, 4, 2, 1, 1}},
    {L::MULTISTRIKE_BONUS_DEUCES_WILD, CardType::_2, kBonusDeucesRows, {800, 400, 200, 25, 80, 30, 10, 4, 3, 3, 1, 1}},
    {L::MULTISTRIKE_DOUBLE_BONUS_DEUCES_WILD, CardType::_2, kBonusDeucesRows,
     {800, 400, 200, 20, 160, 60, 9, 4, 3, 2, 1, 1}},
    {L::MULTISTRIKE_BONUS_POKER_DELUXE, kNone, kJacksRows, {800, 50, 80, 8, 5, 4, 3, 1, 1}},
    {L::MULTISTRIKE_TRIO_JACKES_OR_BETTER, kNone, kJacksRows, {800, 50, 25, 7, 5, 4, 3, 2, 1}},
    {L::MULTISTRIKE_TRIO_DOUBLE_DOUBLE_BONUS, kNone, kDoubleDoubleRows,
     {800, 50, 400, 160, 160, 80, 50, 8, 6, 4, 3, 1, 1}},
};

TEST(PayTableCatalogue, EveryGameHasItsRowsLevelOnePaysAndWildRank) {
    for (const Game& game : kGames) {
        SCOPED_TRACE(EnumName(game.level));
        const PayTableCatalogue::Builder builder = PayTableCatalogue::GetBuilder(game.level);
        // An assertion that stops the test, because the next step calls through this pointer.
        ASSERT_NE(builder, nullptr);
        const GameTable table = builder();
        Rows rows;
        std::vector<std::int64_t> levelOne;
        // Walking the table in its own order gives two parallel lists, so a swapped row shows up
        // as well as a wrong pay.
        for (const auto& [type, pays] : table.rows) {
            rows.push_back(type);
            levelOne.push_back(pays[0]);
        }
        EXPECT_EQ(rows, game.rows);
        EXPECT_EQ(levelOne, game.levelOne);
        EXPECT_EQ(table.wild, game.wild);
    }
}

// Spells out rows where multiplying the first pay by the level gives the wrong figure. The royal
// flush of Jacks or Better goes 250, 500, 750, 1000 and then 4000, not 1250. Five of a kind in the
// jokers game pays 200 at level 1 but 60 at level 2.
TEST(PayTableCatalogue, RowsWhoseHigherLevelsDoNotFollowFromLevelOne) {
    struct Row {
        PayTableCatalogue::Builder builder;
        WinType type;
        PayRow pays;
    };
    const Row rows[] = {
        {&PayTableCatalogue::GetJacksOrBetterData, ROYAL_FLUSH, {250, 500, 750, 1000, 4000}},
        {&PayTableCatalogue::GetTripleDoubleBonusData, ROYAL_FLUSH, {400, 800, 1200, 1600, 4000}},
        {&PayTableCatalogue::GetTripleDoubleBonusData, _4_ACES_WITH_ANY_2d3d4, {400, 800, 1200, 1600, 4000}},
        {&PayTableCatalogue::GetAllAmericanData, ROYAL_FLUSH, {800, 1600, 2400, 3200, 4000}},
        {&PayTableCatalogue::GetMultiPlayJokersWildData, _5_Of_A_KIND, {200, 60, 90, 120, 150}},
        {&PayTableCatalogue::GetMultiPlayJokersWildData, STRAIGHT_FLUSH, {50, 16, 24, 32, 40}},
        {&PayTableCatalogue::GetMultiStrikeBonusDeucesWildData, _4_DEUCES_WITH_ACE, {400, 400, 600, 800, 1000}},
        {&PayTableCatalogue::GetMultiStrikeBonusDeucesWildData, ROYAL_FLUSH_Wg_DEUCE, {25, 400, 600, 800, 1000}},
        {&PayTableCatalogue::GetMultiPlayJacksOrBetterData, ROYAL_FLUSH, {800, 500, 750, 1000, 4000}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(EnumName(row.type));
        // Takes the rows out of the temporary table into a local, so the pointer that Find returns
        // below stays valid.
        const WinPayMap table = row.builder().rows;
        ASSERT_NE(table.Find(row.type), nullptr);
        EXPECT_EQ(*table.Find(row.type), row.pays);
    }
}

// A variant may differ from its base in the level-one column only. That column is covered by the
// first test, so together they pin the variant's whole table.
TEST(PayTableCatalogue, VariantsKeepTheirBaseTableAboveLevelOne) {
    using C = PayTableCatalogue;
    // The variant comes first and its base second. One base is itself a variant: the bonus deuces
    // table serves the double bonus deuces one.
    const std::pair<C::Builder, C::Builder> variants[] = {
        {&C::GetMultiPlayJacksOrBetterData, &C::GetJacksOrBetterData},
        {&C::GetMultiPlayDoubleDoubleBonusData, &C::GetDoubleDoubleBonusData},
        {&C::GetMultiPlayDeucesWildData, &C::GetDeucesWildData},
        {&C::GetMultiPlayBonusPokerData, &C::GetBonusPokerData},
        {&C::GetMultiPlayDoubleBonusData, &C::GetDoubleBonusData},
        {&C::GetMultiPlaySuperAcesBonusData, &C::GetWhiteHotAcesData},
        {&C::GetMultiPlaySuperDoubleBonusData, &C::GetAcesAndFacesData},
        {&C::GetMultiPlayTripleDoubleBonusData, &C::GetTripleDoubleBonusData},
        {&C::GetMultiStrikeJacksOrBetterData, &C::GetJacksOrBetterData},
        {&C::GetMultiStrikeDeucesWildData, &C::GetDeucesWildData},
        {&C::GetMultiStrikeBonusPokerData, &C::GetBonusPokerData},
        {&C::GetMultiStrikeDoubleBonusData, &C::GetDoubleBonusData},
        {&C::GetMultiStrikeDoubleDoubleBonusData, &C::GetDoubleDoubleBonusData},
        {&C::GetMultiStrikeTripleDoubleBonusData, &C::GetTripleDoubleBonusData},
        {&C::GetMultiStrikeDoubleBonusDeucesWildData, &C::GetMultiStrikeBonusDeucesWildData},
        {&C::GetMultiStrikeBonusPokerDeluxeData, &C::GetBonusPokerDeluxeData},
    };
    for (std::size_t i = 0; i < std::size(variants); ++i) {
        // The builders are bare function pointers with no name to print, so a failure is traced by
        // its position in the list, counted from 0.
        SCOPED_TRACE(i);
        GameTable variant = variants[i].first();
        const GameTable base = variants[i].second();
        // Overwrites the level-one pay with the base's, so that the comparison sees only the other
        // levels: the 800 of the multi-play royal flush becomes 250. A row the base does not have
        // gets -1 instead of reading through a null pointer.
        for (auto& [type, pays] : variant.rows) pays[0] = base.rows.Find(type) ? (*base.rows.Find(type))[0] : -1;
        EXPECT_EQ(variant, base);
    }
}

// Zeroes the level-four pays of one built table and builds again. If builds shared storage, the
// zeros would turn up in the new table.
TEST(PayTableCatalogue, EachBuildIsANewTable) {
    const PayTableCatalogue::Builder builder = PayTableCatalogue::GetBuilder(L::MULTIPLAY_JACKES_OR_BETTER);
    GameTable first = builder();
    for (auto& [type, pays] : first.rows) pays[3] = 0;
    EXPECT_EQ(builder(), PayTableCatalogue::GetMultiPlayJacksOrBetterData());
    // Confirms that the edit really changed the first table, without which the check above would
    // prove nothing.
    EXPECT_NE(builder(), first);
}

TEST(PayTableCatalogue, ScenesAndUnknownLevelsHaveNoTable) {
    // A level without a table gives null, not some default table. TableOf in the test helpers
    // calls the result at once, so it may only be given a level that has one.
    for (LevelScene level : {L::LoadScene, L::StartScene, L::LobbyScene, static_cast<LevelScene>(33)})
        EXPECT_EQ(PayTableCatalogue::GetBuilder(level), nullptr) << static_cast<int>(level);
}

}  // namespace
