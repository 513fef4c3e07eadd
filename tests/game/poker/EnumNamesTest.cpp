/*
 * Checks the lookup between enumerators and their source spelling in both directions. Reading a
 * name gives an optional value, so unknown text is reported as nullopt instead of as some default
 * enumerator.
 */
#include "game/poker/EnumNames.h"

#include <gtest/gtest.h>

#include "game/poker/DealState.h"
#include "game/poker/CardType.h"
#include "game/poker/LevelScene.h"
#include "game/poker/PlayMode.h"
#include "game/poker/WinType.h"

namespace {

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

    // The match is exact: a trailing space, another letter case or an empty string finds nothing.
    EXPECT_EQ(EnumFromName<LevelScene>("JACKS_OR_BETTER "), std::nullopt);
    EXPECT_EQ(EnumFromName<WinType>("royal_flush"), std::nullopt);
    EXPECT_EQ(EnumFromName<PlayMode>(""), std::nullopt);
    // A number that no enumerator has gives an empty name, so the cast is harmless to look up.
    EXPECT_EQ(EnumName(static_cast<WinType>(24)), "");
    EXPECT_EQ(EnumName(DealState::Draw), "Draw");
}

}  // namespace
