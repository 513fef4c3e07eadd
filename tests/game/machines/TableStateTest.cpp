/*
 * Checks the values that the controller, the pay table and the bet panel keep: the deck, the wild
 * rank, the bet and the names of hands. Each test builds its own EvalTable, sets fields on its
 * parts directly and calls one method, with no scene to run. Since the controller and the panel
 * are found through a static instance(), the life of the EvalTable decides what those lookups
 * return.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "game/art/FourColourDeck.h"
#include "game/machines/EvalTable.h"

namespace {

// Sprites with a name and no picture. A card's cardTypeOf4 is its index into this list, so the
// order matters: 3 is the diamond.
std::vector<eng::SpritePtr> FourSuitPictures() {
    std::vector<eng::SpritePtr> suits;
    for (const char* name : {"spade", "heart", "club", "diamond"}) {
        auto sprite = std::make_shared<eng::Sprite>();
        sprite->name = name;
        suits.push_back(sprite);
    }
    return suits;
}

// Thirteen ranks in four suits make 52. The ends show the order: a 2 comes first, and the last
// card has suit 3.
TEST(TableState, InitCardsDealsOneDeckOfTheSuitPictures) {
    EvalTable table;
    table.ctrl->listCardTypeOf4 = FourSuitPictures();
    table.ctrl->InitCards();
    const auto& deck = table.ctrl->listBaseCards;
    ASSERT_EQ(deck.size(), 52u);
    EXPECT_EQ(deck.front()->cardType, CardType::_2);
    EXPECT_EQ(deck.back()->cardTypeOf4, 3);
}

// A card is shown with the suit picture of the table it lies on.
TEST(TableState, ACardsSuitPictureComesFromWhoShowsIt) {
    // Without pictures, or with a suit of 4 when the list ends at 3, the answer is null rather
    // than a read past the end.
    const std::vector<eng::SpritePtr> suits = FourSuitPictures();
    EXPECT_EQ(FourColourDeck::SuitSprite(CardData(CardType::_A, 3), {}), nullptr);
    EXPECT_EQ(FourColourDeck::SuitSprite(CardData(CardType::_A, 3), suits), suits[3]);
    EXPECT_EQ(FourColourDeck::SuitSprite(CardData(CardType::_A, 4), suits), nullptr);
}

// The table keeps the wild rank of the game it loaded; the controller takes it when it opens the game.
TEST(TableState, LoadingATableLeavesTheControllersWildRankAlone) {
    EvalTable table;
    // A rank that none of the games below uses as wild, so any write to the controller would show.
    table.ctrl->wildType = CardType::_K;
    const std::pair<LevelScene, CardType> loads[] = {{LevelScene::DEUCES_WILD, CardType::_2},
                                                      {LevelScene::JACKS_OR_BETTER, CardType::None},
                                                      {LevelScene::MULTIPLAY_JOKERS_WILD, CardType::_J}};
    for (const auto& [level, wild] : loads) {
        ASSERT_TRUE(table.payTable->LoadPayTable(level));
        EXPECT_EQ(table.payTable->wildType, wild) << EnumName(level);
    }
    // A copy, to compare with after the load that must fail.
    const WinPayMap loaded = table.payTable->dicWin;
    // A scene that is no game is refused, and the pay table keeps what the load before it left:
    // its wins and the wild jack.
    EXPECT_FALSE(table.payTable->LoadPayTable(LevelScene::LobbyScene));
    EXPECT_EQ(table.payTable->dicWin, loaded);
    EXPECT_EQ(table.payTable->wildType, CardType::_J);
    EXPECT_EQ(table.ctrl->wildType, CardType::_K);
}

TEST(TableState, ControllerIsReachableWhileItLives) {
    {
        // The inner block ends the table's life, so the checks after it see the lookups empty
        // again.
        EvalTable table;
        EXPECT_EQ(MachineCtrl::instance().get(), table.ctrl);
        EXPECT_EQ(UIChooseBetPanel::instance().get(), table.panel);
        EXPECT_EQ(table.ctrl->wildType, CardType::None);
    }
    EXPECT_FALSE(MachineCtrl::instance());
    EXPECT_FALSE(UIChooseBetPanel::instance());
}

// A new table gives 100. With a multiplier of 5 and a chosen bet of 2,500,000 the result is
// 12,500,000.
TEST(TableState, CurBetCoinsIsTheChosenBetTimesTheMultiplier) {
    EvalTable table;
    EXPECT_EQ(table.ctrl->CurBetCoins(), 100);
    table.ctrl->curBetId = 5;
    table.panel->chooseBet = 2'500'000;
    EXPECT_EQ(table.ctrl->CurBetCoins(), 12'500'000);
}

// The table's texts name hands under the game it has open.
TEST(TableState, HandNamesFollowTheOpenGamesWildRank) {
    EXPECT_EQ(MachineCtrl::GetPayStr(WinType::_4_DEUCES), "4 WILDS");  // no table
    EvalTable table;
    table.ctrl->wildType = CardType::_2;
    EXPECT_EQ(MachineCtrl::GetPayStr(WinType::_4_DEUCES), "4 DEUCES");
    // Only a wild 2 is named DEUCES; with another wild rank the same win reads 4 WILDS.
    table.ctrl->wildType = CardType::_J;
    EXPECT_EQ(MachineCtrl::GetPayStr(WinType::_4_DEUCES), "4 WILDS");
}

}  // namespace
