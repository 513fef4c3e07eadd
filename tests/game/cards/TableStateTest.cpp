/*
 * Checks the state behind a table without playing a hand: the base deck, the lookup of the live
 * controller and bet panel, the bet in coins, and the conversion between enum values and their
 * names. Most tests build an EvalTable, which brings up a controller and a panel for as long as it
 * is in scope, then set fields on them directly.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "game/cards/EvalTable.h"

namespace {

// Each picture is a separate object, so comparing pointers in the deck test shows which suit a
// card took its picture from.
std::vector<eng::SpritePtr> FourSuitPictures() {
    std::vector<eng::SpritePtr> suits;
    for (const char* name : {"spade", "heart", "club", "diamond"}) {
        auto sprite = std::make_shared<eng::Sprite>();
        sprite->name = name;
        suits.push_back(sprite);
    }
    return suits;
}

TEST(TableState, BaseDeckHoldsEveryCardSuitBySuit) {
    EvalTable table;
    table.ctrl->listCardTypeOf4 = FourSuitPictures();
    table.ctrl->InitCards();

    const auto& deck = table.ctrl->listBaseCards;
    ASSERT_EQ(deck.size(), 52u);
    std::set<std::pair<CardType, int>> distinct;
    // Thirteen cards follow one another for each suit. Index 27 gives suit 27 / 13 = 2 and type 27
    // % 13 = 1, so it is the "3" with the "club" picture.
    for (std::size_t i = 0; i < deck.size(); ++i) {
        EXPECT_EQ(deck[i]->cardTypeOf4, static_cast<int>(i / 13));
        EXPECT_EQ(deck[i]->cardType, static_cast<CardType>(i % 13));
        EXPECT_EQ(deck[i]->sprTypeOf4, table.ctrl->listCardTypeOf4[i / 13]);
        distinct.insert({deck[i]->cardType, deck[i]->cardTypeOf4});
    }
    EXPECT_EQ(distinct.size(), 52u);
    std::string names;
    for (std::size_t i = 0; i < 13; ++i) names += deck[i]->cardName + " ";
    EXPECT_EQ(names, "2 3 4 5 6 7 8 9 10 J Q K A ");
}

TEST(TableState, CardsWithoutASuitPictureHaveNone) {
    EXPECT_EQ(CardData(CardType::_A, 3).sprTypeOf4, nullptr);  // no controller
    EvalTable table;
    table.ctrl->listCardTypeOf4 = FourSuitPictures();
    EXPECT_NE(CardData(CardType::_A, 3).sprTypeOf4, nullptr);
    // Suit indexes run from 0 to 3, so 4 lies past the last picture and must give null.
    EXPECT_EQ(CardData(CardType::_A, 4).sprTypeOf4, nullptr);
}

TEST(TableState, ControllerIsReachableWhileItLives) {
    {
        EvalTable table;
        EXPECT_EQ(MachineCtrl::instance().get(), table.ctrl);
        EXPECT_EQ(UIChooseBetPanel::instance().get(), table.panel);
        EXPECT_EQ(table.ctrl->wildType, CardType::None);
    }
    // The table went out of scope with the block above, so both lookups must now come back empty.
    EXPECT_FALSE(MachineCtrl::instance());
    EXPECT_FALSE(UIChooseBetPanel::instance());
}

TEST(TableState, CurBetCoinsIsTheChosenBetTimesTheMultiplier) {
    EvalTable table;
    EXPECT_EQ(table.ctrl->CurBetCoins(), 100);
    table.ctrl->curBetId = 5;
    table.panel->chooseBet = 2'500'000;
    // 5 times 2,500,000.
    EXPECT_EQ(table.ctrl->CurBetCoins(), 12'500'000);
}

TEST(EnumNames, NamesReadBackToTheirValues) {
    EXPECT_EQ(EnumFromName<LevelScene>("MULTISTRIKE_TRIO_DOUBLE_DOUBLE_BONUS"),
              LevelScene::MULTISTRIKE_TRIO_DOUBLE_DOUBLE_BONUS);
    EXPECT_EQ(EnumFromName<LevelScene>("ACESandFACES_POKER"), LevelScene::ACESandFACES_POKER);
    EXPECT_EQ(EnumFromName<WinType>("_4_2sd3sd4sd_Wg_ACEd2d3d4"), WinType::_4_2sd3sd4sd_Wg_ACEd2d3d4);
    EXPECT_EQ(EnumFromName<WinType>("_5_ACES"), WinType::_5_ACES);
    EXPECT_EQ(EnumFromName<CardType>("None"), CardType::None);
    EXPECT_EQ(EnumFromName<CardType>("_A"), CardType::_A);
    EXPECT_EQ(EnumFromName<PlayMode>("MultiStrike"), PlayMode::MultiStrike);
    EXPECT_EQ(EnumFromName<DealState>("WaitDraw"), DealState::WaitDraw);

    // A name must match exactly: a trailing space, unknown text or an empty string gives no value.
    // In the other direction, a number without an enumerator gives an empty name.
    EXPECT_EQ(EnumFromName<LevelScene>("JACKS_OR_BETTER "), std::nullopt);
    EXPECT_EQ(EnumFromName<WinType>("royal_flush"), std::nullopt);
    EXPECT_EQ(EnumFromName<PlayMode>(""), std::nullopt);
    EXPECT_EQ(EnumName(static_cast<WinType>(24)), "");
    EXPECT_EQ(EnumName(DealState::Draw), "Draw");
}

}  // namespace
