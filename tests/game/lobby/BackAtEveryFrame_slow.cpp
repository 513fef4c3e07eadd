#include <gtest/gtest.h>

#include <string>

#include "LobbyFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/machines/MachineMultiPlay.h"
#include "game/machines/MachineMultiStrike.h"
#include "game/machines/TableMachine.h"

// Back pressed at every frame of a round, in each mode: leaving must never
// happen with a hand in play, nothing may deal once the table is left, and
// the game reopened afterwards plays a whole round.
namespace {

struct ModeCase {
    const char* what;
    LevelScene game;
    PlayMode mode;
    const char* modeButton;
    const char* list;
};

class BackAtEveryFrame : public BasicLobbyFixture<::testing::TestWithParam<ModeCase>> {
protected:
    static constexpr int kRoundLimit = 1200;  // frames: far more than any round takes

    void SetUp() override {
        BasicLobbyFixture::SetUp();
        data->TotalCoins(100'000'000);
        exitToken = ctrl->del_onMachineExit.Add([this] { OnExit(); });
        strike = runtime.scenes().FindObjectOfType<MachineMultiStrike>(true);
    }

    // As the player does: the mode's list, then the game's button in it.
    void OpenGame() {
        if (Screen() == "main") OpenList(GetParam().modeButton);
        const std::string button = std::string(GetParam().list) + "/" + std::string(EnumName(GetParam().game));
        Object(button).GetComponent<LevelChooseButton>()->GotoLevel();
        RunSeconds(kExchangeSeconds);
        ASSERT_EQ(Screen(), "table");
        // Five hands: the same moments of a round as twenty-five, in a fifth of the frames.
        if (GetParam().mode == PlayMode::MultiPlay) runtime.scenes().FindObjectOfType<MachineMultiPlay>()->OnBtnHands(5);
    }

    // Two pair on the first hand of a round, nothing after it: every round
    // pays, and a strike ladder stops on its second level.
    void ForceFirstHandWins() {
        ctrl->isSetResult = true;
        ctrl->isSetFlush = false;
        using C = CardType;
        if (GetParam().mode == PlayMode::MultiStrike && strike->curStrikeIndex > 0) {
            ctrl->type1 = C::_2, ctrl->type2 = C::_5, ctrl->type3 = C::_8, ctrl->type4 = C::_J, ctrl->type5 = C::_K;
        } else {
            ctrl->type1 = C::_9, ctrl->type2 = C::_9, ctrl->type3 = C::_4, ctrl->type4 = C::_4, ctrl->type5 = C::_A;
        }
    }

    bool OnTable() const { return ctrl->gameObject().activeSelf(); }
    bool MaskUp() const { return ctrl->objGameMask->activeSelf(); }
    bool RoundOver() const { return ctrl->dealState == DealState::Idle && !MaskUp(); }

    // One frame of play: the hand is drawn as soon as it is dealt.
    void PlayFrame() {
        if (OnTable() && ctrl->dealState == DealState::WaitDraw) ctrl->OnBtnDeal();
        Frames(1);
    }

    void OnExit() {
        ++exits;
        EXPECT_NE(ctrl->dealState, DealState::WaitDraw) << "left with a dealt hand, frame " << backFrame;
        EXPECT_FALSE(MaskUp()) << "left while cards moved, frame " << backFrame;
        coinsAtExit = data->TotalCoins();
    }

    // A round in which back is pressed at frame backAt; returns whether the table was left.
    bool RoundWithBackAt(int backAt) {
        backFrame = backAt;
        const int exitsBefore = exits;
        ForceFirstHandWins();
        ctrl->OnBtnDeal();
        for (int f = 0; f < kRoundLimit && !(f > backAt && RoundOver()); ++f) {
            if (f == backAt) eng::Input::PressKey(eng::Key::Escape);
            ForceFirstHandWins();
            PlayFrame();
        }
        if (exits == exitsBefore) {
            // Refused: the player reads the tip and closes it.
            CloseMessages();
            return false;
        }
        RunSeconds(kExchangeSeconds);
        EXPECT_EQ(Screen(), "list") << "frame " << backAt;
        EXPECT_FALSE(MaskUp()) << "a deal started after leaving, frame " << backAt;
        EXPECT_NE(ctrl->dealState, DealState::Deal) << "frame " << backAt;
        EXPECT_GE(data->TotalCoins(), coinsAtExit) << "charged after leaving, frame " << backAt;
        return true;
    }

    // The reopened table deals, waits for the draw and settles.
    void PlayWholeRound() {
        ForceFirstHandWins();
        ctrl->OnBtnDeal();
        ASSERT_NE(ctrl->dealState, DealState::Idle) << "the reopened table does not deal, after frame " << backFrame;
        int f = 0;
        for (; f < kRoundLimit && !RoundOver(); ++f) {
            ForceFirstHandWins();
            PlayFrame();
        }
        ASSERT_LT(f, kRoundLimit) << "the reopened round never ends, after frame " << backFrame;
        EXPECT_TRUE(ctrl->curMachine->btnDeal->interactable());
        CloseMessages();
    }

    // The player reads what the table says and closes it: the refusal's tip, or a
    // big win (a forced hand can come up suited) once its collect button is there.
    void CloseMessages() {
        if (Shown("winPanel")) {
            RunSeconds(2.2);
            TapOn("winPanel/btnWinCollect");
        }
        if (Shown("tipPanel")) TapOn("tipPanel/btnClose");
        RunSeconds(0.4);
        ASSERT_FALSE(Shown("objMask"));
    }

    int RoundFrames() {
        ForceFirstHandWins();
        ctrl->OnBtnDeal();
        int f = 0;
        for (; f < kRoundLimit && !RoundOver(); ++f) {
            ForceFirstHandWins();
            PlayFrame();
        }
        return f;
    }

    MachineMultiStrike* strike = nullptr;
    MyDelegate<>::Token exitToken = 0;
    int exits = 0;
    int backFrame = -1;
    std::int64_t coinsAtExit = 0;
};

TEST_P(BackAtEveryFrame, NeverStrandsADealNorLosesAPaidHand) {
    OpenGame();
    // The count-up after the draw runs on past the round's last state change.
    const int frames = RoundFrames() + 40;
    for (int backAt = 0; backAt < frames; ++backAt) {
        if (RoundWithBackAt(backAt)) OpenGame();
        PlayWholeRound();
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(exits, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, BackAtEveryFrame,
    ::testing::Values(ModeCase{"SingleHand", LevelScene::JACKS_OR_BETTER, PlayMode::NormalPlay, "btnNormalPlay",
                               "objNormalPlayBG"},
                      ModeCase{"MultiHand", LevelScene::MULTIPLAY_JACKES_OR_BETTER, PlayMode::MultiPlay, "btnMultiPlay",
                               "objMultiPlayBG"},
                      ModeCase{"MultiStrike", LevelScene::MULTISTRIKE_JACKES_OR_BETTER, PlayMode::MultiStrike,
                               "btnMultiStrike", "objMultiStrikeBG"}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.what); });

}  // namespace
