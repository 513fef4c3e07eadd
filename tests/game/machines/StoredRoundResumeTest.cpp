#include <gtest/gtest.h>

#include <string>

#include "game/machines/TableFixture.h"
#include "game/machines/MachineCtrl.h"
#include "game/machines/MyCard.h"
#include "game/machines/StoredRound.h"
#include "game/machines/TableMachine.h"
#include "game/poker/StoredRoundFixtures.h"

namespace {

// What the table shows once a stored round has come back, and once its fixed draw has run.
struct Resumed {
    const char* fixture;
    const char* state;
    const char* hand;
    const char* held;
    std::int64_t coins;  // after the round waiting for the draw is drawn, -1 when the draw is not fixed
};

const StoredRoundFixture& FixtureNamed(const std::string& name) {
    for (const StoredRoundFixture& fixture : kStoredRoundFixtures)
        if (name == fixture.name) return fixture;
    ADD_FAILURE() << "no fixture " << name;
    return kStoredRoundFixtures.front();
}

class ResumeStoredRound : public BasicTableFixture<::testing::TestWithParam<Resumed>> {};

// A round the previous release stored in the middle of play comes back on its
// table as it was, and a draw it fixed runs to the same cards and pays once.
TEST_P(ResumeStoredRound, ComesBackOnItsTableAsItWasStored) {
    const Resumed& expected = GetParam();
    const std::string text = FixtureNamed(expected.fixture).text;
    store->SetString(stored_round::kKey, text);
    ASSERT_TRUE(ctrl->ResumeStoredRound());
    RunSeconds(kOpeningSeconds + 2);
    EXPECT_EQ(std::string(EnumName(ctrl->dealState)), expected.state);
    EXPECT_EQ(MyCard::HandText(ctrl->curMachine->CardsInPlay()), expected.hand);
    EXPECT_EQ(MyCard::HeldText(ctrl->curMachine->CardsInPlay()), expected.held);
    if (expected.coins < 0) {
        EXPECT_EQ(store->GetString(stored_round::kKey, ""), text);
    } else {
        EXPECT_EQ(data->TotalCoins(), expected.coins);
        EXPECT_FALSE(store->HasKey(stored_round::kKey));
    }
}

INSTANTIATE_TEST_SUITE_P(
    PreviousRelease, ResumeStoredRound,
    ::testing::Values(Resumed{"SingleHandHeld", "WaitDraw", "3h 6d Jh 7c Qc", "0 1 0 1 0", -1},
                      Resumed{"SingleHandDrawPressed", "Idle", "Jd 6d 2h 7c Qh", "0 1 0 1 0", 20000},
                      Resumed{"TenHandsHeld", "WaitDraw", "3h 6d Jh 7c Qc", "1 0 0 0 1", -1},
                      Resumed{"TenHandsDrawPressed", "Idle", "3h Jd 2h Qh Qc", "1 0 0 0 1", 20400},
                      Resumed{"StrikeSecondLevelHeld", "WaitDraw", "Ad Ah Ac Kd Kc", "0 1 0 1 0", -1},
                      Resumed{"StrikeSecondLevelDrawPressed", "Idle", "As Ad Ah Ks Kd", "0 0 0 0 0", 20400},
                      Resumed{"StrikeFirstLevelHeld", "WaitDraw", "3h 6s Qs Jh Kd", "1 0 1 0 0", -1}),
    [](const auto& info) { return std::string(info.param.fixture); });

}  // namespace
