/*
 * Pins the lookup from rank and suit to a court picture. A rank and suit give an index, the index
 * picks a name out of the list of twelve, and asking for the name directly must agree with it.
 * Ranks or suits without a portrait give -1 and an empty name.
 */
#include <gtest/gtest.h>

#include "game/art/ArtNames.h"

namespace {

// The card view picks a court picture by these positions; a slip here puts the
// wrong king on the table.
TEST(ArtNamesTest, CourtPicturesSitWhereTheCardViewLooksForThem) {
    struct Slot {
        CardType rank;
        int suit;
        int index;
    };
    // Within a rank, suits 0, 1 and 2 run backwards and suit 3 comes last, over blocks starting at
    // 0 for jacks, 4 for kings and 8 for queens: a queen of suit 1 is 8 + 1 = 9.
    const Slot table[] = {
        {CardType::_J, 0, 2},  {CardType::_J, 1, 1}, {CardType::_J, 2, 0}, {CardType::_J, 3, 3},
        {CardType::_Q, 0, 10}, {CardType::_Q, 1, 9}, {CardType::_Q, 2, 8}, {CardType::_Q, 3, 11},
        {CardType::_K, 0, 6},  {CardType::_K, 1, 5}, {CardType::_K, 2, 4}, {CardType::_K, 3, 7},
    };
    const auto& names = art::FaceIconNames();
    ASSERT_EQ(names.size(), 12u);
    for (const Slot& slot : table) {
        SCOPED_TRACE(slot.index);
        EXPECT_EQ(art::FaceIconIndex(slot.rank, slot.suit), slot.index);
        EXPECT_EQ(names[static_cast<std::size_t>(slot.index)], art::FaceIconName(slot.rank, slot.suit));
    }
    EXPECT_EQ(names[0], "faceJClub");
    EXPECT_EQ(names[4], "faceKClub");
    EXPECT_EQ(names[8], "faceQClub");
}

TEST(ArtNamesTest, RanksAndSuitsWithoutAPortraitHaveNone) {
    for (CardType rank : {CardType::None, CardType::_2, CardType::_10, CardType::_A}) {
        EXPECT_EQ(art::FaceIconIndex(rank, 0), -1);
        EXPECT_EQ(art::FaceIconName(rank, 0), "");
    }
    for (int suit : {-1, 4}) {
        EXPECT_EQ(art::FaceIconIndex(CardType::_K, suit), -1);
        EXPECT_EQ(art::FaceIconName(CardType::_K, suit), "");
    }
}

}  // namespace
