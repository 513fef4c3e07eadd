/*
 * Checks the tool that forces the dealt cards, by its panel, by the "force" script command and by
 * keys. All three end in the same switches on the controller: isSetResult turns forcing on, type1
 * to type5 give the ranks and isSetFlush the suits. Most tests press the tool and read those
 * switches; one deals a hand to see them take effect. The command is there only in developer mode,
 * which has to be set before the table is built.
 */
#include "game/machines/TestTool.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/services/DevMode.h"
#include "engine/ui/Image.h"
#include "game/cards/MyColor.h"
#include "game/machines/TableFixture.h"

namespace {

using C = CardType;

// Reaches the tool's parts by object name on the table that TableFixture builds.
class ResultTool : public TableFixture {
protected:
    TestTool& Tool() { return *TestTool::instance(); }
    // Columns are named position_0 to position_4 and each rank's object after its enum value, such
    // as _Q. Positions count from 0 but the controller's fields from 1, so position 4 sets type5.
    eng::Text& RankText(int position, C rank) {
        return *Object("position_" + std::to_string(position))
                    .FindDeep(std::string(EnumName(rank)))
                    ->GetComponent<eng::Text>();
    }
    eng::Button& Flush() { return *Object("btnSetFlush").GetComponent<eng::Button>(); }
    eng::Color FlushColor() { return Flush().GetComponent<eng::Image>()->color(); }
};

// Both the tool's object and the panel inside it start off.
TEST_F(ResultTool, StartsHiddenWithEveryRankNamed) {
    EXPECT_FALSE(Tool().gameObject().activeSelf());
    EXPECT_FALSE(Tool().tool->activeSelf());
    EXPECT_EQ(RankText(0, C::_2).text(), "_2");
    EXPECT_EQ(RankText(4, C::_10).text(), "_10");
    EXPECT_EQ(RankText(2, C::_A).text(), "_A");
}

// Each ShowSetResultTool call flips the panel and isSetResult together. Closing it stops the
// forcing but keeps the picks; type2, never picked, stays at its starting rank of 2.
TEST_F(ResultTool, ForcingFollowsThePanelAndKeepsTheChoices) {
    Tool().ShowSetResultTool();
    EXPECT_TRUE(ctrl->isSetResult);
    Tool().OnBtnTypeText(RankText(0, C::_Q));
    Tool().OnBtnTypeText(RankText(4, C::_7));
    Tool().OnBtnSetFlush(Flush());
    Tool().ShowSetResultTool();
    EXPECT_FALSE(ctrl->isSetResult);
    Tool().ShowSetResultTool();
    EXPECT_TRUE(ctrl->isSetResult);
    EXPECT_EQ(ctrl->type1, C::_Q);
    EXPECT_EQ(ctrl->type2, C::_2);
    EXPECT_EQ(ctrl->type5, C::_7);
    EXPECT_TRUE(ctrl->isSetFlush);
}

// Each column keeps a single choice: picking 3 after K paints K black again and overwrites type2.
TEST_F(ResultTool, APickedRankTurnsRedAndTheRestOfItsColumnBlack) {
    Tool().OnBtnTypeText(RankText(1, C::_K));
    Tool().OnBtnTypeText(RankText(1, C::_3));
    EXPECT_EQ(RankText(1, C::_3).color(), MyColor::red);
    EXPECT_EQ(RankText(1, C::_K).color(), eng::Color::Black());
    EXPECT_EQ(ctrl->type2, C::_3);
}

// The switch has no state apart from the colour: a press reads it, white for off and red for on,
// and changes it.
TEST_F(ResultTool, TheFlushSwitchIsTheButtonsColour) {
    EXPECT_EQ(FlushColor(), eng::Color::White());
    Tool().OnBtnSetFlush(Flush());
    EXPECT_EQ(FlushColor(), MyColor::red);
    EXPECT_TRUE(ctrl->isSetFlush);
    Tool().OnBtnSetFlush(Flush());
    EXPECT_FALSE(ctrl->isSetFlush);
    // Any other colour counts as white first, so the press turns it on.
    Flush().GetComponent<eng::Image>()->SetColor(eng::Color::Rgb255(0, 0, 255));
    Tool().OnBtnSetFlush(Flush());
    EXPECT_EQ(FlushColor(), MyColor::red);
    EXPECT_TRUE(ctrl->isSetFlush);
}

TEST_F(ResultTool, ForcedRanksReplaceTheDealtHand) {
    Open();
    Tool().ShowSetResultTool();
    // Nines at positions 0 to 2 and fives at 3 and 4 give 99955, a full house as soon as it is
    // dealt.
    for (int position = 0; position < 5; ++position) Tool().OnBtnTypeText(RankText(position, position < 3 ? C::_9 : C::_5));
    DealAndWait();
    std::string ranks;
    // The first letter of the short name is the rank; suits are left out, since flush is off and
    // they may vary.
    for (MyCard* card : machine->CardsInPlay()) ranks += card->ShortName().front();
    EXPECT_EQ(ranks, "99955");
    EXPECT_EQ(TextOf("MachineNormalPlay/txtStateTip"), "FULL HOUSE");
}

// Ten may be written as 10 or T, and letters in either case. "None" is refused although the enum
// has that value, because it is no rank to deal.
TEST(ResultToolRanks, ParsesTheWaysPlayersWriteRanks) {
    struct Case {
        std::string word;
        std::optional<C> rank;
    };
    for (const Case& c : std::vector<Case>{{"2", C::_2}, {"10", C::_10}, {"T", C::_10}, {"t", C::_10},
                                          {"j", C::_J}, {"A", C::_A}, {"1", std::nullopt}, {"None", std::nullopt},
                                          {"", std::nullopt}, {"AA", std::nullopt}})
        EXPECT_EQ(TestTool::ParseRank(c.word), c.rank) << c.word;
}

// `force` exists only for a developer run.
class ForceCommand : public ResultTool {
protected:
    // Developer mode comes first because the command is registered while the table is being set
    // up.
    void SetUp() override {
        eng::DevMode::Set(true);
        ResultTool::SetUp();
    }
    eng::ScriptOutcome Run(const std::string& line) {
        // Find gives null when the command is not registered, so this works only after the SetUp
        // above.
        return eng::ScriptCommands::Find("force")->run(eng::ScriptArgs(line));
    }
};

// Each line sets the whole choice: the second has no "flush" and so turns it off. "off" ends the
// forcing but leaves the ranks, so type1 is still the 2 from the line before.
TEST_F(ForceCommand, SetsTheSwitchesTheToolSets) {
    EXPECT_EQ(Run("A K Q J T flush").kind, eng::ScriptOutcome::Kind::Continue);
    EXPECT_TRUE(ctrl->isSetResult);
    EXPECT_TRUE(ctrl->isSetFlush);
    EXPECT_EQ(ctrl->type1, C::_A);
    EXPECT_EQ(ctrl->type5, C::_10);
    EXPECT_EQ(Run("2 2 2 3 3").kind, eng::ScriptOutcome::Kind::Continue);
    EXPECT_FALSE(ctrl->isSetFlush);
    EXPECT_EQ(Run("off").kind, eng::ScriptOutcome::Kind::Continue);
    EXPECT_FALSE(ctrl->isSetResult);
    EXPECT_EQ(ctrl->type1, C::_2);
}

TEST_F(ForceCommand, RefusesBadWordsAndChangesNothing) {
    // In turn: too few ranks, a rank that does not exist, a misspelt flush, and a word that is not
    // a command.
    for (const std::string line : {"A K Q J", "A K Q J X", "A K Q J T flash", "on"}) {
        const eng::ScriptOutcome outcome = Run(line);
        EXPECT_EQ(outcome.kind, eng::ScriptOutcome::Kind::ScriptError) << line;
        EXPECT_FALSE(outcome.message.empty());
    }
    EXPECT_FALSE(ctrl->isSetResult);
    // Three of the lines begin with A, so a type1 still at 2 shows that no line was applied in
    // part.
    EXPECT_EQ(ctrl->type1, C::_2);
}

TEST_F(ForceCommand, DeveloperKeysToggleTheToolAndPressDeal) {
    Open();
    // A key press is seen by the frame that follows it, so each press runs one.
    const auto key = [this](eng::Key k) {
        eng::Input::PressKey(k);
        Frames(1);
    };
    key(eng::Key::T);
    EXPECT_TRUE(Tool().gameObject().activeSelf());
    key(eng::Key::T);
    EXPECT_FALSE(Tool().gameObject().activeSelf());
    key(eng::Key::D);
    // One frame after the press the cards are still being dealt, so the state is Deal and not yet
    // WaitDraw.
    EXPECT_EQ(ctrl->dealState, DealState::Deal);
}

// Uses ResultTool and not ForceCommand, because the latter's SetUp would turn developer mode on.
TEST_F(ResultTool, HasNoForceCommandWithoutDeveloperMode) { EXPECT_EQ(eng::ScriptCommands::Find("force"), nullptr); }

}  // namespace
