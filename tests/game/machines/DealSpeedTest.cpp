/*
 * Plays whole rounds at each deal speed and presses controls while cards move, checking that the
 * pace of a round can change without changing its coins or cards. A shared fixture steps the table
 * frame by frame until the controller is idle; the tests build on it by reseeding the random
 * numbers, driving the deal button and comparing what the round left behind. The last tests turn
 * to the setting itself, from the stored number through the panel's switch to the speed in use.
 */
#include "game/machines/DealSpeed.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/input/Input.h"
#include "game/machines/TableFixture.h"
#include "game/presentation/DealSpeedChoice.h"
#include "game/scenes/SettingPanelBuilder.h"

namespace {

// The base is a parameter so that plain and parameterised tests share these helpers. Inherited
// members then need "this->", since the base depends on the template argument.
template <class Base = ::testing::Test>
class SpeedFixture : public BasicTableFixture<Base> {
protected:
    // Returns how many frames it ran, counting from 1 because the state is read after a frame: a
    // table already idle still costs one. A result of -1 means the limit passed first.
    int FramesUntilIdle(int limit = 2000) {
        for (int frames = 1; frames <= limit; ++frames) {
            this->Frames(1);
            if (this->ctrl->dealState == DealState::Idle) return frames;
        }
        return -1;
    }
};

// What two rounds are compared by. The coins are net of the bet, as the balance is first read
// before the deal, so a losing round comes out negative.
struct RoundEnd {
    std::int64_t coinsGained = 0;
    std::string hand;
    int frames = 0;
};

struct Game {
    LevelScene level;
    PlayMode mode;
};

class DealSpeedRound : public SpeedFixture<::testing::TestWithParam<Game>> {
protected:
    // Deals from a fresh seed, holds the first two cards at every draw (each
    // level of a strike ladder) and draws until the round is over.
    RoundEnd PlayRound(DealSpeedChoice::Speed speed) {
        DealSpeedChoice::Set(speed);
        // Reseeding before each deal gives the three rounds the same random numbers; without it
        // their hands could not be compared.
        eng::Random::Seed(5);
        RoundEnd end;
        const std::int64_t before = data->TotalCoins();
        ctrl->OnBtnDeal();
        // The cap ends a round that never settles, so a stuck table fails the frame checks instead
        // of hanging the run.
        while (ctrl->dealState != DealState::Idle && end.frames < 5000) {
            Frames(1);
            ++end.frames;
            // Holds are taken in this state alone. A strike ladder comes back to it at each level,
            // and the cards are then fetched and held afresh.
            if (ctrl->dealState != DealState::WaitDraw) continue;
            const std::vector<MyCard*> cards = ctrl->curMachine->CardsInPlay();
            cards[0]->OnTouched();
            cards[1]->OnTouched();
            ctrl->OnBtnDeal();
        }
        end.coinsGained = data->TotalCoins() - before;
        end.hand = MyCard::HandText(ctrl->curMachine->CardsInPlay());
        return end;
    }
};

TEST_P(DealSpeedRound, EndsWithTheSameCoinsAndCardsInFewerFrames) {
    ctrl->ResetMachine(GetParam().level, GetParam().mode);
    RunSeconds(kOpeningSeconds);
    // The balance is set once, not before each round, because each round measures its own
    // difference.
    data->TotalCoins(1'000'000);
    const RoundEnd normal = PlayRound(DealSpeedChoice::kNormal);
    const RoundEnd fast = PlayRound(DealSpeedChoice::kFast);
    const RoundEnd instant = PlayRound(DealSpeedChoice::kInstant);
    ASSERT_GT(normal.frames, 20);
    for (const RoundEnd& end : {fast, instant}) {
        EXPECT_EQ(end.coinsGained, normal.coinsGained);
        EXPECT_EQ(end.hand, normal.hand);
    }
    // Multiplying first keeps the integer division useful: 101 normal frames allow 606 / 10 = 60
    // fast ones.
    EXPECT_LE(fast.frames, normal.frames * 6 / 10) << normal.frames;
    EXPECT_LE(instant.frames, 2 * 4) << "a couple of frames for each deal and draw of a strike ladder";
    EXPECT_FALSE(DealSpeed::IsHurried());
}

INSTANTIATE_TEST_SUITE_P(EveryMachine, DealSpeedRound,
                         ::testing::Values(Game{LevelScene::JACKS_OR_BETTER, PlayMode::NormalPlay},
                                           Game{LevelScene::MULTIPLAY_JACKES_OR_BETTER, PlayMode::MultiPlay},
                                           Game{LevelScene::MULTISTRIKE_JACKES_OR_BETTER, PlayMode::MultiStrike}));

class PressWhileCardsMove : public SpeedFixture<> {
protected:
    void SetUp() override {
        SpeedFixture::SetUp();
        Open();
    }
    // Also true when no cards are in play.
    bool AllFaceUp() const {
        for (MyCard* card : machine->CardsInPlay())
            if (!card->IsFaceUp()) return false;
        return true;
    }
};

TEST_F(PressWhileCardsMove, DealOrDrawPressedMidDealCompletesTheDealAndWaitsForTheHolds) {
    const auto tap = [this] { TapOn("MachineNormalPlay/btnDeal"); };
    const auto key = [this] {
        eng::Input::PressKey(eng::Key::Space);
        Frames(1);
    };
    // Each lambda has a type of its own, so both are wrapped in std::function to share one list.
    for (const auto& press : {std::function<void()>(tap), std::function<void()>(key)}) {
        ctrl->OnBtnDeal();
        Frames(3);  // the first card is turning
        ASSERT_EQ(ctrl->dealState, DealState::Deal);
        press();
        Frames(1);
        EXPECT_TRUE(AllFaceUp());
        // A second's worth of extra frames would expose a press that was remembered and drew
        // later.
        Frames(60);
        EXPECT_EQ(ctrl->dealState, DealState::WaitDraw) << "a press while dealing never draws past the holds";
        ctrl->OnBtnDeal();
        FramesUntilIdle();
    }
}

TEST_F(PressWhileCardsMove, DealPressedMidDrawCompletesAndPaysTheDrawThenDealsAgain) {
    Force(CardType::_A, CardType::_A, CardType::_2, CardType::_7, CardType::_K);
    DealAndWait();
    const std::int64_t cost = ctrl->CurBetCoins();
    // Read after the first bet was charged. With a bet of 100 and 900 left, the aces bring 1000
    // and the next deal takes it back to 900.
    const std::int64_t before = data->TotalCoins();
    ctrl->OnBtnDeal();
    Frames(2);
    ASSERT_EQ(ctrl->dealState, DealState::Draw);
    ctrl->OnBtnDeal();
    Frames(1);
    EXPECT_EQ(ctrl->dealState, DealState::Deal);
    EXPECT_EQ(data->TotalCoins(), before + cost - cost) << "a pair of aces paid its bet back, and the next deal was charged";
}

TEST_F(PressWhileCardsMove, ATapElsewhereOnlyHurriesTheDeal) {
    ctrl->OnBtnDeal();
    Frames(2);
    TapOn("MachineNormalPlay/cards_2");
    EXPECT_EQ(ctrl->dealState, DealState::WaitDraw);
    EXPECT_TRUE(AllFaceUp());
    // The tap that hurried the deal must not count as a hold on the card it landed on.
    EXPECT_EQ(Held(), "0 0 0 0 0");
    EXPECT_FALSE(DealSpeed::IsHurried());
}

class DealSpeedSetting : public SpeedFixture<> {
protected:
    UISettingPanel& OpenPanel() {
        UISettingPanel& panel = BuildSettingPanel(Object("Canvas"));
        Frames(1);
        return panel;
    }
};

TEST_F(DealSpeedSetting, StoredValuesReadByTheStoresRule) {
    struct Case {
        std::optional<std::int32_t> number;
        const char* text;  // stored instead of a number when set
        DealSpeedChoice::Speed speed;
    };
    const std::vector<Case> cases{
        {std::nullopt, nullptr, DealSpeedChoice::kNormal}, {0, nullptr, DealSpeedChoice::kNormal},
        {1, nullptr, DealSpeedChoice::kFast},              {2, nullptr, DealSpeedChoice::kInstant},
        {3, nullptr, DealSpeedChoice::kNormal},            {-1, nullptr, DealSpeedChoice::kNormal},
        {std::nullopt, "2", DealSpeedChoice::kNormal},
    };
    for (const Case& c : cases) {
        // Clearing the key first keeps one case's value from reaching the next, above all the case
        // that stores nothing.
        store->DeleteKey(DealSpeedChoice::kKey);
        if (c.number) store->SetInt(DealSpeedChoice::kKey, *c.number);
        if (c.text) store->SetString(DealSpeedChoice::kKey, c.text);
        // In a failure message -99 stands for no number, since -1 is itself a case.
        EXPECT_EQ(DealSpeedChoice::Stored(), c.speed) << c.number.value_or(-99) << (c.text ? c.text : "");
    }
}

TEST_F(DealSpeedSetting, TheSwitchStepsThroughTheSpeedsAndTheStoredOneAppliesAtStart) {
    // Stored before the panel is built, so that the speed must come from the store and not from a
    // press.
    store->SetInt(DealSpeedChoice::kKey, 2);
    UISettingPanel& panel = OpenPanel();
    EXPECT_EQ(DealSpeedChoice::Current(), DealSpeedChoice::kInstant);
    const auto caption = [this] { return TextOf("btnDealSpeed"); };
    EXPECT_EQ(caption(), "INSTANT");
    // The list begins at NORMAL because the switch stands at INSTANT, so the first press has to
    // wrap round.
    for (const auto& [name, speed] : {std::pair{"NORMAL", DealSpeedChoice::kNormal}, std::pair{"FAST", DealSpeedChoice::kFast},
                                      std::pair{"INSTANT", DealSpeedChoice::kInstant}}) {
        panel.btnDealSpeed->onClick.Invoke();
        EXPECT_EQ(caption(), name);
        EXPECT_EQ(DealSpeedChoice::Current(), speed);
        // std::get throws if the store holds another type, so this also checks that the speed was
        // saved as a number.
        EXPECT_EQ(std::get<std::int32_t>(store->Get(DealSpeedChoice::kKey)), speed);
    }
}

}  // namespace
