/*
 * Supplies the pay tables of the poker games. GetBuilder maps a LevelScene to a function pointer,
 * and no table exists until the caller invokes it. Full tables are written as rows of five pays,
 * one per bet level, and assembled by Build with the wild rank. Variants call the builder of
 * another table and pass the result through Derive, which overwrites first-column cells only. A
 * variant therefore inherits every cell it does not name, so editing a full table also changes the
 * variants built on it.
 */
#include "game/poker/PayTableCatalogue.h"

#include <cstdint>


namespace {

using enum WinType;

// One replacement for Derive: the row to look up and the pay that goes into its first column. The
// other four columns cannot be expressed here.
struct LevelOnePay {
    WinType type;
    std::int64_t pay;
};
using LevelOnePays = std::initializer_list<LevelOnePay>;

// The braces fill GameTable in its declared order, rows and then wild, so reordering those fields
// would break this line.
GameTable Build(CardType wild, std::initializer_list<WinPayMap::Row> rows) { return {WinPayMap(rows), wild}; }

// The table comes in by value, so the edits land on this copy and are returned with it. A change
// whose type has no row in the table is skipped without any report, so check that the base table
// really holds each type you list. With {FULL_HOUSE, 7} the row {9, 18, 27, 36, 45} becomes {7,
// 18, 27, 36, 45}.
GameTable Derive(GameTable table, LevelOnePays changes) {
    // Changes apply in list order, so if a type were listed twice the later pay would stand.
    for (const LevelOnePay& change : changes)
        if (PayRow* row = table.rows.Find(change.type)) (*row)[0] = change.pay;
    return table;
}

// Both multi modes pay these deuces and bonus poker variants alike.
constexpr LevelOnePays kMultiDeucesWild{{ROYAL_FLUSH_Wg_DEUCE, 20}, {_5_Of_A_KIND, 12}, {STRAIGHT_FLUSH, 10},
                                        {_4_OF_A_KIND, 4},          {FULL_HOUSE, 4},    {STRAIGHT, 2}};
// Against the bonus poker table this lifts the royal flush from 250 to 800 and lowers the full
// house from 8 to 6. The three four-of-a-kind rows keep 80, 40 and 25.
constexpr LevelOnePays kMultiBonusPoker{{ROYAL_FLUSH, 800}, {FULL_HOUSE, 6}};

}  // namespace

// Returns the address of a builder, not a table, so asking whether a game has a table costs no
// construction. The result may be null and must be tested before the call.
PayTableCatalogue::Builder PayTableCatalogue::GetBuilder(LevelScene level) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a new game that was not added here.
    switch (level) {
        case LevelScene::JACKS_OR_BETTER: return &GetJacksOrBetterData;
        case LevelScene::BONUS_POKER: return &GetBonusPokerData;
        case LevelScene::BONUS_POKER_DELUXE: return &GetBonusPokerDeluxeData;
        case LevelScene::DOUBLE_BONUS_POKER: return &GetDoubleBonusData;
        case LevelScene::WHITE_HOT_ACES: return &GetWhiteHotAcesData;
        case LevelScene::ACESandFACES_POKER: return &GetAcesAndFacesData;
        case LevelScene::DOUBLE_DOUBLE_BONUS: return &GetDoubleDoubleBonusData;
        case LevelScene::TRIPLE_DOUBLE_BONUS: return &GetTripleDoubleBonusData;
        case LevelScene::ALL_AMERICAN: return &GetAllAmericanData;
        case LevelScene::DEUCES_WILD: return &GetDeucesWildData;
        case LevelScene::MULTIPLAY_JACKES_OR_BETTER: return &GetMultiPlayJacksOrBetterData;
        case LevelScene::MULTIPLAY_DOUBLE_DOUBLE_BONUS: return &GetMultiPlayDoubleDoubleBonusData;
        case LevelScene::MULTIPLAY_DEUCES_WILD: return &GetMultiPlayDeucesWildData;
        case LevelScene::MULTIPLAY_JOKERS_WILD: return &GetMultiPlayJokersWildData;
        case LevelScene::MULTIPLAY_BONUS_POKER: return &GetMultiPlayBonusPokerData;
        case LevelScene::MULTIPLAY_DOUBLE_BONUS: return &GetMultiPlayDoubleBonusData;
        case LevelScene::MULTIPLAY_SUPER_ACES_BONUS: return &GetMultiPlaySuperAcesBonusData;
        case LevelScene::MULTIPLAY_SUPER_DOUBLE_BONUS: return &GetMultiPlaySuperDoubleBonusData;
        case LevelScene::MULTIPLAY_TRIPLE_DOUBLE_BONUS: return &GetMultiPlayTripleDoubleBonusData;
        case LevelScene::MULTISTRIKE_JACKES_OR_BETTER: return &GetMultiStrikeJacksOrBetterData;
        case LevelScene::MULTISTRIKE_DEUCES_WILD: return &GetMultiStrikeDeucesWildData;
        case LevelScene::MULTISTRIKE_BONUS_POKER: return &GetMultiStrikeBonusPokerData;
        case LevelScene::MULTISTRIKE_DOUBLE_BONUS: return &GetMultiStrikeDoubleBonusData;
        case LevelScene::MULTISTRIKE_DOUBLE_DOUBLE_BONUS: return &GetMultiStrikeDoubleDoubleBonusData;
        case LevelScene::MULTISTRIKE_TRIPLE_DOUBLE_BONUS: return &GetMultiStrikeTripleDoubleBonusData;
        case LevelScene::MULTISTRIKE_BONUS_DEUCES_WILD: return &GetMultiStrikeBonusDeucesWildData;
        case LevelScene::MULTISTRIKE_DOUBLE_BONUS_DEUCES_WILD: return &GetMultiStrikeDoubleBonusDeucesWildData;
        case LevelScene::MULTISTRIKE_BONUS_POKER_DELUXE: return &GetMultiStrikeBonusPokerDeluxeData;
        // The trio games have no table of their own; they play their one-hand namesakes'
        // multi-strike tables rather than whatever game was open before.
        case LevelScene::MULTISTRIKE_TRIO_JACKES_OR_BETTER: return &GetMultiStrikeJacksOrBetterData;
        case LevelScene::MULTISTRIKE_TRIO_DOUBLE_DOUBLE_BONUS: return &GetMultiStrikeDoubleDoubleBonusData;
        // The scenes are listed by name to show that having no table is intended for them.
        case LevelScene::LoadScene:
        case LevelScene::StartScene:
        case LevelScene::LobbyScene: return nullptr;
    }
    // Reached when the value matches none of the cases, for instance a number cast to LevelScene.
    return nullptr;
}

// The royal flush pays 250 per level up to level four and then jumps: 4000 / 5 is 800 per level,
// where a straight line would give 1250 in the last column. The other rows are plain multiples of
// their first cell, such as 9 * 5 = 45 for the full house.
GameTable PayTableCatalogue::GetJacksOrBetterData() {
    return Build(CardType::None, {
        {ROYAL_FLUSH, {250, 500, 750, 1000, 4000}},
        {STRAIGHT_FLUSH, {50, 100, 150, 200, 250}},
        {_4_OF_A_KIND, {25, 50, 75, 100, 125}},
        {FULL_HOUSE, {9, 18, 27, 36, 45}},
        {FLUSH, {6, 12, 18, 24, 30}},
        {STRAIGHT, {4, 8, 12, 16, 20}},
        {_3_OF_A_KIND, {3, 6, 9, 12, 15}},
        {TWO_PAIR, {2, 4, 6, 8, 10}},
        {JACKS_OR_BETTER, {1, 2, 3, 4, 5}},
    });
}

// Four of a kind is split into three rows by rank, and there is no _4_OF_A_KIND row. A variant of
// this table must name the split types, since Derive would drop a change to _4_OF_A_KIND.
GameTable PayTableCatalogue::GetBonusPokerData() {
    return Build(CardType::None, {
        {ROYAL_FLUSH, {250, 500, 750, 1000, 4000}},
        {STRAIGHT_FLUSH, {50, 100, 150, 200, 250}},
        {_4_ACES, {80, 160, 240, 320, 400}},
        {_4_2sd3sd4s, {40, 80, 120, 160, 200}},
        {_4_5s_THRU_KINGS, {25, 50, 75, 100, 125}},
        {FULL_HOUSE, {8, 16, 24, 32, 40}},
        {FLUSH, {5, 10, 15, 20, 25}},
        {STRAIGHT, {4, 8, 12, 16, 20}},
        {_3_OF_A_KIND, {3, 6, 9, 12, 15}},
        {TWO_PAIR, {2, 4, 6, 8, 10}},
        {JACKS_OR_BETTER, {1, 2, 3, 4, 5}},
    });
}

// Here four of a kind is a single row again, at 80 for whatever rank. Two pair pays 1, the same as
// JACKS_OR_BETTER, where the bonus poker table pays 2.
GameTable PayTableCatalogue::GetBonusPokerDeluxeData() {
    return Build(CardType::None, {
        {ROYAL_FLUSH, {250, 500, 750, 1000, 4000}},
        {STRAIGHT_FLUSH, {50, 100, 150, 200, 250}},
        {_4_OF_A_KIND, {80, 160, 240, 320, 400}},
        {FULL_HOUSE, {9, 18, 27, 36, 45}},
        {FLUSH, {6, 12, 18, 24, 30}},
        {STRAIGHT, {4, 8, 12, 16, 20}},
        {_3_OF_A_KIND, {3, 6, 9, 12, 15}},
        {TWO_PAIR, {1, 2, 3, 4, 5}},
        {JACKS_OR_BETTER, {1, 2, 3, 4, 5}},
    });
}

// The split rows pay twice what bonus poker pays, 160, 80 and 50 against 80, 40 and 25, while two
// pair falls from 2 to 1.
GameTable PayTableCatalogue::GetDoubleBonusData() {
    return Build(CardType::None, {
        {ROYAL_FLUSH, {250, 500, 750, 1000, 4000}},
        {STRAIGHT_FLUSH, {50, 100, 150, 200, 250}},
        {_4_ACES, {160, 320, 480, 640, 800}},
        {_4_2sd3sd4s, {80, 160, 240, 320, 400}},
        {_4_5s_THRU_KINGS, {50, 100, 150, 200, 250}},
        {FULL_HOUSE, {9, 18, 27, 36, 45}},
        {FLUSH, {6, 12, 18, 24, 30}},
        {STRAIGHT, {5, 10, 15, 20, 25}},
        {_3_OF_A_KIND, {3, 6, 9, 12, 15}},
        {TWO_PAIR, {1, 2, 3, 4, 5}},
        {JACKS_OR_BETTER, {1, 2, 3, 4, 5}},
    });
}

// Pays the most for plain _4_ACES among the full tables, 240 at level one and 1200 at level five.
// GetMultiPlaySuperAcesBonusData starts from these rows.
GameTable PayTableCatalogue::GetWhiteHotAcesData() {
    return Build(CardType::None, {
        {ROYAL_FLUSH, {250, 500, 750, 1000, 4000}},
        {STRAIGHT_FLUSH, {100, 200, 300, 400, 500}},
        {_4_ACES, {240, 480, 720, 960, 1200}},
        {_4_2sd3sd4s, {120, 240, 360, 480, 600}},
        {_4_5s_THRU_KINGS, {50, 100, 150, 200, 250}},
        {FULL_HOUSE, {9, 18, 27, 36, 45}},
        {FLUSH, {5, 10, 15, 20, 25}},
        {STRAIGHT, {4, 8, 12, 16, 20}},
        {_3_OF_A_KIND, {3, 6, 9, 12, 15}},
        {TWO_PAIR, {1, 2, 3, 4, 5}},
        {JACKS_OR_BETTER, {1, 2, 3, 4, 5}},
    });
}

// The numbers equal those of GetBonusPokerData; what differs is how the ranks are grouped. Jacks
// to kings take the 40 row and twos to tens the 25 row, so these two row types are not
// interchangeable with the bonus poker ones.
GameTable PayTableCatalogue::GetAcesAndFacesData() {
    return Build(CardType::None, {
        {ROYAL_FLUSH, {250, 500, 750, 1000, 4000}},
        {STRAIGHT_FLUSH, {50, 100, 150, 200, 250}},
        {_4_ACES, {80, 160, 240, 320, 400}},
        {_4_JsdQsdKs, {40, 80, 120, 160, 200}},
        {_4_2s_THRU_10s, {25, 50, 75, 100, 125}},
        {FULL_HOUSE, {8, 16, 24, 32, 40}},
        {FLUSH, {5, 10, 15, 20, 25}},
        {STRAIGHT, {4, 8, 12, 16, 20}},
        {_3_OF_A_KIND, {3, 6, 9, 12, 15}},
        {TWO_PAIR, {2, 4, 6, 8, 10}},
        {JACKS_OR_BETTER, {1, 2, 3, 4, 5}},
    });
}

// Two rows depend on the fifth card as well, and they stand beside the plain rows for the same
// four cards. Four aces pay 400 with a 2, 3 or 4 and 160 otherwise, so both types must stay in the
// table.
GameTable PayTableCatalogue::GetDoubleDoubleBonusData() {
    return Build(CardType::None, {
        {ROYAL_FLUSH, {250, 500, 750, 1000, 4000}},
        {STRAIGHT_FLUSH, {50, 100, 150, 200, 250}},
        {_4_ACES_WITH_ANY_2d3d4, {400, 800, 1200, 1600, 2000}},
        {_4_2sd3sd4sd_Wg_ACEd2d3d4, {160, 320, 480, 640, 800}},
        {_4_ACES, {160, 320, 480, 640, 800}},
        {_4_2sd3sd4s, {80, 160, 240, 320, 400}},
        {_4_5s_THRU_KINGS, {50, 100, 150, 200, 250}},
        {FULL_HOUSE, {9, 18, 27, 36, 45}},
        {FLUSH, {5, 10, 15, 20, 25}},
        {STRAIGHT, {4, 8, 12, 16, 20}},
        {_3_OF_A_KIND, {3, 6, 9, 12, 15}},
        {TWO_PAIR, {1, 2, 3, 4, 5}},
        {JACKS_OR_BETTER, {1, 2, 3, 4, 5}},
    });
}

// Two rows jump at level five, the royal flush and the aces with a low fifth card: both go from
// 1600 to 4000, where 400 per level would give 2000. Three of a kind pays 2 here, below the 3 of
// the other tables without a wild rank.
GameTable PayTableCatalogue::GetTripleDoubleBonusData() {
    return Build(CardType::None, {
        {ROYAL_FLUSH, {400, 800, 1200, 1600, 4000}},
        {STRAIGHT_FLUSH, {50, 100, 150, 200, 250}},
        {_4_ACES_WITH_ANY_2d3d4, {400, 800, 1200, 1600, 4000}},
        {_4_2sd3sd4sd_Wg_ACEd2d3d4, {400, 800, 1200, 1600, 2000}},
        {_4_ACES, {160, 320, 480, 640, 800}},
        {_4_2sd3sd4s, {80, 160, 240, 320, 400}},
        {_4_5s_THRU_KINGS, {50, 100, 150, 200, 250}},
        {FULL_HOUSE, {9, 18, 27, 36, 45}},
        {FLUSH, {6, 12, 18, 24, 30}},
        {STRAIGHT, {4, 8, 12, 16, 20}},
        {_3_OF_A_KIND, {2, 4, 6, 8, 10}},
        {TWO_PAIR, {1, 2, 3, 4, 5}},
        {JACKS_OR_BETTER, {1, 2, 3, 4, 5}},
    });
}

// The royal flush has no jump in this table: 800 per level already reaches 4000 at level five.
// Full house, flush and straight share one set of pays.
GameTable PayTableCatalogue::GetAllAmericanData() {
    return Build(CardType::None, {
        {ROYAL_FLUSH, {800, 1600, 2400, 3200, 4000}},
        {STRAIGHT_FLUSH, {200, 400, 600, 800, 1000}},
        {_4_OF_A_KIND, {30, 60, 90, 120, 150}},
        {FULL_HOUSE, {8, 16, 24, 32, 40}},
        {FLUSH, {8, 16, 24, 32, 40}},
        {STRAIGHT, {8, 16, 24, 32, 40}},
        {_3_OF_A_KIND, {3, 6, 9, 12, 15}},
        {TWO_PAIR, {1, 2, 3, 4, 5}},
        {JACKS_OR_BETTER, {1, 2, 3, 4, 5}},
    });
}

// The wild rank is set to the deuce, and the royal flush is split by whether a deuce took part,
// 800 against 200. The lowest paying row is three of a kind, so a natural two pair or a single
// high pair finds no row here.
GameTable PayTableCatalogue::GetDeucesWildData() {
    return Build(CardType::_2, {
        {ROYAL_FLUSH_NO_DEUCES, {800, 1600, 2400, 3200, 4000}},
        {_4_DEUCES, {200, 400, 600, 800, 1000}},
        {ROYAL_FLUSH_Wg_DEUCE, {200, 400, 600, 800, 1000}},
        {_5_Of_A_KIND, {30, 60, 90, 120, 150}},
        {STRAIGHT_FLUSH, {8, 16, 24, 32, 40}},
        {_4_OF_A_KIND, {8, 16, 24, 32, 40}},
        {FULL_HOUSE, {8, 16, 24, 32, 40}},
        {FLUSH, {3, 6, 9, 12, 15}},
        {STRAIGHT, {1, 2, 3, 4, 5}},
        {_3_OF_A_KIND, {1, 2, 3, 4, 5}},
    });
}

// Played at bet level 1 only, so its higher columns never pay.
GameTable PayTableCatalogue::GetMultiPlayJokersWildData() {
    // The wild rank is CardType::_J, although the royal flush rows use the same types as the
    // deuces tables. Five of a kind pays 200, above the 100 of ROYAL_FLUSH_Wg_DEUCE, the reverse
    // of GetDeucesWildData.
    return Build(CardType::_J, {
        {ROYAL_FLUSH_NO_DEUCES, {800, 1600, 2400, 3200, 4000}},
        {_5_Of_A_KIND, {200, 60, 90, 120, 150}},
        {ROYAL_FLUSH_Wg_DEUCE, {100, 400, 600, 800, 1000}},
        {STRAIGHT_FLUSH, {50, 16, 24, 32, 40}},
        {_4_OF_A_KIND, {18, 16, 24, 32, 40}},
        {FULL_HOUSE, {7, 16, 24, 32, 40}},
        {FLUSH, {5, 6, 9, 12, 15}},
        {STRAIGHT, {3, 2, 3, 4, 5}},
        {_3_OF_A_KIND, {2, 2, 3, 4, 5}},
        {TWO_PAIR, {1, 2, 3, 4, 5}},
        {KINGS_OR_BETTER, {1, 2, 3, 4, 5}},
    });
}

// Played at bet level 1 only, so its higher columns never pay.
GameTable PayTableCatalogue::GetMultiStrikeBonusDeucesWildData() {
    // Rows are not sorted by their level-one pay: ROYAL_FLUSH_Wg_DEUCE at 25 stands above _5_ACES
    // at 80 and _5_Of_A_KIND at 30. Do not read a descending pay order out of the list.
    return Build(CardType::_2, {
        {ROYAL_FLUSH_NO_DEUCES, {800, 1600, 2400, 3200, 4000}},
        {_4_DEUCES_WITH_ACE, {400, 400, 600, 800, 1000}},
        {_4_DEUCES, {200, 400, 600, 800, 1000}},
        {ROYAL_FLUSH_Wg_DEUCE, {25, 400, 600, 800, 1000}},
        {_5_ACES, {80, 60, 90, 120, 150}},
        {_5_Of_A_KIND, {30, 60, 90, 120, 150}},
        {STRAIGHT_FLUSH, {10, 16, 24, 32, 40}},
        {_4_OF_A_KIND, {4, 16, 24, 32, 40}},
        {FULL_HOUSE, {3, 16, 24, 32, 40}},
        {FLUSH, {3, 6, 9, 12, 15}},
        {STRAIGHT, {1, 2, 3, 4, 5}},
        {_3_OF_A_KIND, {1, 2, 3, 4, 5}},
    });
}

// The 800 equals the level-five rate of the base table, 4000 / 5, so the royal flush pays its best
// rate at level one too.
GameTable PayTableCatalogue::GetMultiPlayJacksOrBetterData() {
    return Derive(GetJacksOrBetterData(), {{ROYAL_FLUSH, 800}});
}

// The flush rises from 5 to 6 and the full house stays at the inherited 9; the multi-strike
// variant lowers that row to 8.
GameTable PayTableCatalogue::GetMultiPlayDoubleDoubleBonusData() {
    return Derive(GetDoubleDoubleBonusData(), {{ROYAL_FLUSH, 800}, {FLUSH, 6}});
}

GameTable PayTableCatalogue::GetMultiPlayDeucesWildData() { return Derive(GetDeucesWildData(), kMultiDeucesWild); }

GameTable PayTableCatalogue::GetMultiPlayBonusPokerData() { return Derive(GetBonusPokerData(), kMultiBonusPoker); }

// The flush goes up from 6 to 7 while the straight goes down from 5 to 4.
GameTable PayTableCatalogue::GetMultiPlayDoubleBonusData() {
    return Derive(GetDoubleBonusData(), {{ROYAL_FLUSH, 800}, {FLUSH, 7}, {STRAIGHT, 4}});
}

// The four aces climb from 240 to 400, paid for by lower rows: straight flush 100 to 60, twos to
// fours 120 to 80, full house 9 to 6.
GameTable PayTableCatalogue::GetMultiPlaySuperAcesBonusData() {
    return Derive(GetWhiteHotAcesData(),
                  {{ROYAL_FLUSH, 800}, {STRAIGHT_FLUSH, 60}, {_4_ACES, 400}, {_4_2sd3sd4s, 80}, {FULL_HOUSE, 6}});
}

GameTable PayTableCatalogue::GetMultiPlaySuperDoubleBonusData() { return GetAcesAndFacesData(); }

// Both jumping rows of the base table get their level-five rate, 4000 / 5 = 800, at level one.
GameTable PayTableCatalogue::GetMultiPlayTripleDoubleBonusData() {
    return Derive(GetTripleDoubleBonusData(),
                  {{ROYAL_FLUSH, 800}, {_4_ACES_WITH_ANY_2d3d4, 800}, {FULL_HOUSE, 8}, {FLUSH, 5}});
}

GameTable PayTableCatalogue::GetMultiStrikeJacksOrBetterData() {
    return Derive(GetJacksOrBetterData(), {{ROYAL_FLUSH, 800}, {FULL_HOUSE, 7}, {FLUSH, 5}});
}

// Gives the same table as GetMultiPlayDeucesWildData, as both apply one shared list; a pay meant
// for one mode alone needs a list of its own.
GameTable PayTableCatalogue::GetMultiStrikeDeucesWildData() { return Derive(GetDeucesWildData(), kMultiDeucesWild); }

GameTable PayTableCatalogue::GetMultiStrikeBonusPokerData() { return Derive(GetBonusPokerData(), kMultiBonusPoker); }

// Differs from the multi-hand variant in the flush alone, 5 instead of 7.
GameTable PayTableCatalogue::GetMultiStrikeDoubleBonusData() {
    return Derive(GetDoubleBonusData(), {{ROYAL_FLUSH, 800}, {FLUSH, 5}, {STRAIGHT, 4}});
}

GameTable PayTableCatalogue::GetMultiStrikeDoubleDoubleBonusData() {
    return Derive(GetDoubleDoubleBonusData(), {{ROYAL_FLUSH, 800}, {FULL_HOUSE, 8}, {FLUSH, 6}});
}

// The full house keeps the inherited 9, where the multi-hand variant pays 8.
GameTable PayTableCatalogue::GetMultiStrikeTripleDoubleBonusData() {
    return Derive(GetTripleDoubleBonusData(), {{ROYAL_FLUSH, 800}, {_4_ACES_WITH_ANY_2d3d4, 800}, {FLUSH, 5}});
}

// Builds on another multi-strike table, so its wild rank and four-deuces rows come from there.
// Five aces double from 80 to 160 and other fives from 30 to 60, against small cuts such as flush
// 3 to 2.
GameTable PayTableCatalogue::GetMultiStrikeDoubleBonusDeucesWildData() {
    return Derive(GetMultiStrikeBonusDeucesWildData(),
                  {{ROYAL_FLUSH_Wg_DEUCE, 20}, {_5_ACES, 160}, {_5_Of_A_KIND, 60}, {STRAIGHT_FLUSH, 9}, {FLUSH, 2}});
}

GameTable PayTableCatalogue::GetMultiStrikeBonusPokerDeluxeData() {
    return Derive(GetBonusPokerDeluxeData(), {{ROYAL_FLUSH, 800}, {FULL_HOUSE, 8}, {FLUSH, 5}});
}
