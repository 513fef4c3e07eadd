#include <gtest/gtest.h>

#include "game/machines/MachineCtrl.h"
#include "game/lobby/LobbyFixture.h"

namespace {

using TableInLobby = LobbyFixture;

// The favourite game is the one opened most often, whichever way it was opened.
TEST_F(TableInLobby, OpeningAGameCountsTheVisit) {
    ctrl->ResetMachine(LevelScene::DEUCES_WILD, PlayMode::NormalPlay);
    ctrl->ResetMachine(LevelScene::DEUCES_WILD, PlayMode::NormalPlay);
    ctrl->ResetMachine(LevelScene::BONUS_POKER, PlayMode::NormalPlay);
    EXPECT_EQ(store->GetInt("DEUCES_WILD", 0), 2);
    EXPECT_EQ(store->GetInt("BONUS_POKER", 0), 1);
}

}  // namespace
