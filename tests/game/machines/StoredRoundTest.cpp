/*
 * Checks that a round of poker survives being stored and read back, and that a stored value the
 * game cannot play is refused with a line in the log. The good cases pass a RoundRecord through
 * stored_round::Save, Load and Clear and compare the encoded texts. The bad cases write straight
 * into a MemorySettingsStore under stored_round::kKey, which gets past Save, and then read the
 * log. The settings store and the log are reached through static calls, so each test installs a
 * store of its own, and the tests that count log lines drain the log just before they load.
 */
#include "game/machines/StoredRound.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "engine/services/Log.h"
#include "engine/services/SettingsAccess.h"
#include "game/poker/HandText.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using poker::RoundRecord;

namespace {

// Repeats are allowed in parsing because the forced hand below holds As four times; whether a
// repeat is legal in a round is left for Load to decide.
poker::Hand HandOf(const std::string& text) { return HandText::Parse(text, HandText::Repeats::Allowed).AsHand(); }

// Starts a record with a dealt hand and a bet of 750; the fields not set here, such as betId,
// hands and strike, keep the defaults of RoundRecord.
RoundRecord Dealt(LevelScene game, PlayMode mode, const std::string& cards) {
    RoundRecord round;
    round.game = game;
    round.mode = mode;
    round.bet = 750;
    round.dealt = HandOf(cards);
    return round;
}

// What a record says, card by card, so two records compare.
std::string Shown(const RoundRecord& r) { return r.Encode(); }

// One record for the round trip, with the name its test case is listed under.
struct RoundCase {
    const char* name;
    RoundRecord round;
};

// The holds 1 0 0 1 0 keep 2s and Qd, so both stand at the same places, 0 and 3, in the drawn
// hand. The bet multiplier of 5 must load, while the refused cases below show that 6 does not.
RoundRecord SingleHandDrawn() {
    RoundRecord r = Dealt(LevelScene::DEUCES_WILD, PlayMode::NormalPlay, "2s Th 3h Qd 9s");
    r.betId = 5;
    r.held = {true, false, false, true, false};
    r.drawn = HandOf("2s Ac 3d Qd 4h");
    return r;
}

// The test tool's hands may repeat a card, and its draw replaces held cards too.
RoundRecord ForcedSingleHand() {
    // Two things here would be refused in an ordinary round: As is dealt four times, and the held
    // places 0 and 1 come back as Ts and Js. The forced flag must therefore be stored with the
    // round, or Load would turn it down.
    RoundRecord r = Dealt(LevelScene::JACKS_OR_BETTER, PlayMode::NormalPlay, "As As As As Ks");
    r.held = {true, true, false, false, false};
    r.drawn = HandOf("Ts Js Qs Ks As");
    r.forced = true;
    return r;
}

// Ten hands are the main hand and nine extra ones. Each extra hand keeps the held As and Kh at
// places 0 and 1, as Load demands of every hand drawn in an ordinary round.
RoundRecord TenHandsDrawn() {
    RoundRecord r = Dealt(LevelScene::MULTIPLAY_JACKES_OR_BETTER, PlayMode::MultiPlay, "As Kh 2c Qd 9s");
    r.hands = 10;
    r.held = {true, true, false, false, false};
    r.drawn = HandOf("As Kh 5c 5d 9h");
    // The third card runs from 2c at j = 0 to 10c at j = 8, so the nine hands differ and a change
    // in their order would show. Jd and Jh come back in each of them: a card may repeat between
    // hands, only not within one.
    for (int j = 0; j < 9; ++j) r.extraDrawn.push_back(HandOf("As Kh " + std::to_string(2 + j) + "c Jd Jh"));
    return r;
}

// A round that has won two levels and not yet been dealt the third. It is built without Dealt
// because it has no dealt hand, which is legal here but refused in a single-hand round (see "no
// deal" below). The strike of 2 counts from zero and must equal the number of hands in
// levelsBelow.
RoundRecord StrikeBetweenLevels() {
    RoundRecord r;
    r.game = LevelScene::MULTISTRIKE_BONUS_POKER;
    r.mode = PlayMode::MultiStrike;
    r.bet = 100000000;
    r.strike = 2;
    r.strikeWin = 1'200'000'000'000;  // 4,000 x the bet on the first level and twice that on the second: the most
    r.levelsBelow = {HandOf("As Ah Ac Kh Kd"), HandOf("2s 3h 7c 9d Jd")};
    return r;
}

// On the second level, strike 1, with one hand below it and the free pass set. The pass is a flag
// of its own in the stored text, so it needs a case where it is true.
RoundRecord StrikeWithFreePass() {
    RoundRecord r = Dealt(LevelScene::MULTISTRIKE_DEUCES_WILD, PlayMode::MultiStrike, "2s 2h 7c 9d Jd");
    r.strike = 1;
    r.strikeWin = 700;
    r.freePass = true;
    r.levelsBelow = {HandOf("As Ah Ac Kh Kd")};
    return r;
}

// Runs the same store, load and clear steps once for each RoundCase.
class StoredRoundTrip : public ::testing::TestWithParam<RoundCase> {};

// The new store keeps a round from another case out of this one. After Clear the key must read as
// no round, so a finished round cannot come back.
TEST_P(StoredRoundTrip, ComesBackAsItWasStored) {
    eng::Settings::Install(std::make_shared<eng::MemorySettingsStore>());
    stored_round::Save(GetParam().round);
    const std::optional<RoundRecord> loaded = stored_round::Load();
    // Has to be an ASSERT: the next line dereferences the optional.
    ASSERT_TRUE(loaded);
    // Compares the encoded texts, so a failure prints both rounds field by field.
    EXPECT_EQ(Shown(*loaded), Shown(GetParam().round));
    stored_round::Clear();
    EXPECT_FALSE(stored_round::Load());
}

INSTANTIATE_TEST_SUITE_P(Kinds, StoredRoundTrip,
                         ::testing::Values(RoundCase{"SingleHandWithItsDraw", SingleHandDrawn()},
                                           RoundCase{"TenHandsWithTheirDraws", TenHandsDrawn()},
                                           RoundCase{"ForcedByTheTestTool", ForcedSingleHand()},
                                           RoundCase{"StrikeBetweenLevels", StrikeBetweenLevels()},
                                           RoundCase{"StrikeWithAFreePass", StrikeWithFreePass()}),
                         CaseNames<RoundCase>(&RoundCase::name));

// A stored text that must not load, and the words its error line must contain.
struct BadRound {
    // Names the test case through CaseNames; it is not compared with anything.
    const char* why;
    std::string text;
    // Only a part of the line, matched as a substring.
    const char* reason;  // in the log line
};

// A valid start of a round that lacks only its dealt hand. Cases cut it by position: substr(20)
// drops "game=JACKS_OR_BETTER" and substr(36) drops ";mode=NormalPlay" as well, so a change to the
// first two fields must move those numbers. The holds stand last so that adding "0" makes them
// six, 010000.
const std::string kGood = "game=JACKS_OR_BETTER;mode=NormalPlay;bet=100;betId=1;hands=1;strike=0;strikeWin=0;free=0;held=01000";
const std::string kDealt = ";dealt=As Kh 2c Qd 9s";

// Feeds each BadRound to Load through the settings store, as a damaged save would reach it.
class StoredRoundRefused : public ::testing::TestWithParam<BadRound> {};

// A stored round the game cannot play is no round: one error line names the key, the value and why.
TEST_P(StoredRoundRefused, IsNoRoundAndSaysWhy) {
    // Kept in a variable as well as installed, because the test writes the raw text through it.
    auto store = std::make_shared<eng::MemorySettingsStore>();
    eng::Settings::Install(store);
    store->SetString(stored_round::kKey, GetParam().text);
    // Throws away lines logged earlier, so the count below covers this Load alone.
    eng::Log::Drain();
    EXPECT_FALSE(stored_round::Load());
    std::vector<std::string> errors;
    // Other levels are passed over; exactly one line may be an error.
    for (const auto& line : eng::Log::Drain())
        if (line.level == eng::Log::Level::Error) errors.push_back(line.text);
    ASSERT_EQ(errors.size(), 1u);
    // The whole value must be quoted in the line, so a refused round can be read back from the
    // log.
    EXPECT_THAT(errors[0], HasSubstr(std::string(stored_round::kKey) + " = \"" + GetParam().text + "\""));
    EXPECT_THAT(errors[0], HasSubstr(GetParam().reason));
}

// Each case is meant to break one rule, with the fields around it valid, so that the reason in the
// log is the expected one. The draw "As Kh As As As" keeps the held Kh at place 1, which leaves
// only the repeat to refuse. The win of 400001 is one more than a single level pays at a bet of
// 100, 4,000 x 100 = 400000. The 64-bit case makes sure the limit check copes with the largest
// value the field can hold. In the extra-hand case only the third hand is wrong, with Qh where Kh
// was held.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredRoundRefused,
    ::testing::Values(BadRound{"no fields", "garbage", "bad field \"garbage\""},
                      BadRound{"no deal", kGood, "no dealt hand"},
                      BadRound{"a scene for a game", "game=LobbyScene" + kGood.substr(20) + kDealt, "is no game"},
                      BadRound{"a game of another mode", "game=DEUCES_WILD;mode=MultiStrike" + kGood.substr(36) + kDealt,
                               "DEUCES_WILD is no MultiStrike game"},
                      BadRound{"an unknown game", "game=POKER" + kGood.substr(20) + kDealt, "bad game \"POKER\""},
                      BadRound{"a bet off the ladder", "game=JACKS_OR_BETTER;mode=NormalPlay;bet=150;betId=1;hands=1;strike=0;"
                                                       "strikeWin=0;free=0;held=00000" + kDealt, "no rung"},
                      BadRound{"a bet multiplier of 6", "game=JACKS_OR_BETTER;mode=NormalPlay;bet=100;betId=6;hands=1;strike=0;"
                                                         "strikeWin=0;free=0;held=00000" + kDealt, "bad betId"},
                      BadRound{"seven hands", "game=MULTIPLAY_JACKES_OR_BETTER;mode=MultiPlay;bet=100;betId=1;hands=7;"
                                              "strike=0;strikeWin=0;free=0;held=00000" + kDealt, "7 hands"},
                      BadRound{"a fifth strike level", "game=MULTISTRIKE_BONUS_POKER;mode=MultiStrike;bet=100;betId=1;hands=1;"
                                                       "strike=4;strikeWin=0;free=0;held=00000" + kDealt, "bad strike"},
                      BadRound{"a negative strike win", "game=MULTISTRIKE_BONUS_POKER;mode=MultiStrike;bet=100;betId=1;hands=1;"
                                                        "strike=1;strikeWin=-5;free=0;held=00000" + kDealt, "bad strikeWin"},
                      BadRound{"a level without what lies below", "game=MULTISTRIKE_BONUS_POKER;mode=MultiStrike;bet=100;betId=1;"
                                                                  "hands=1;strike=1;strikeWin=0;free=0;held=00000" + kDealt,
                               "0 levels below level 1"},
                      BadRound{"a strike level in the single-hand game", "game=JACKS_OR_BETTER;mode=NormalPlay;bet=100;betId=1;"
                                                                         "hands=1;strike=1;strikeWin=0;free=0;held=00000" + kDealt,
                               "a strike level outside the multi-strike game"},
                      BadRound{"holds of six cards", kGood + "0" + kDealt, "bad held"},
                      BadRound{"a card that is none", kGood + ";dealt=As Kh 2c Qd 1s", "malformed card \"1s\""},
                      BadRound{"four cards", kGood + ";dealt=As Kh 2c Qd", "needs five cards"},
                      BadRound{"a card twice in the deal", kGood + ";dealt=As As As As As", "a card twice in the dealt hand"},
                      BadRound{"a card twice in the draw", kGood + kDealt + ";drawn=As Kh As As As",
                               "a card twice in the drawn hand As Kh As As As"},
                      BadRound{"every card held and others drawn",
                               "game=JACKS_OR_BETTER;mode=NormalPlay;bet=100;betId=1;hands=1;strike=0;strikeWin=0;free=0;"
                               "held=11111" + kDealt + ";drawn=Ts Js Qs Ks As",
                               "a held card is not at its place in the drawn hand"},
                      BadRound{"an extra hand without the held card",
                               "game=MULTIPLAY_JACKES_OR_BETTER;mode=MultiPlay;bet=100;betId=1;hands=5;strike=0;strikeWin=0;"
                               "free=0;held=11000" + kDealt + ";drawn=As Kh 3c 4d 5s;extra=As Kh 6c 7d 8s,As Kh 6c 7d 8s,"
                               "As Qh 6c 7d 8s,As Kh 6c 7d 8s",
                               "a held card is not at its place in the extra hand As Qh 6c 7d 8s"},
                      BadRound{"more won below than the levels pay",
                               "game=MULTISTRIKE_BONUS_POKER;mode=MultiStrike;bet=100;betId=1;hands=1;strike=1;"
                               "strikeWin=400001;free=0;held=00000" + kDealt + ";below=As Ah Ac Kh Kd",
                               "strikeWin 400001 is more than 1 levels below can pay"},
                      BadRound{"the top of 64 bits won below",
                               "game=MULTISTRIKE_BONUS_POKER;mode=MultiStrike;bet=100;betId=1;hands=1;strike=3;"
                               "strikeWin=9223372036854775807;free=0;held=00000;below=As Ah Ac Kh Kd,As Ah Ac Kh Kd,"
                               "As Ah Ac Kh Kd",
                               "is more than 3 levels below can pay"},
                      BadRound{"extra hands outside multi-hand", kGood + kDealt + ";drawn=As Kh 2c Qd 9s;extra=As Kh 2c Qd 9s",
                               "1 extra hands drawn for 1 hands"}),
    CaseNames<BadRound>(&BadRound::why));

// The key can also hold a value of another type. That too must read as no round, and the line
// shows the number without quotes.
TEST(StoredRoundKinds, AnIntUnderTheKeyIsNoRoundAndSaysSo) {
    auto store = std::make_shared<eng::MemorySettingsStore>();
    eng::Settings::Install(store);
    store->SetInt(stored_round::kKey, 7);
    eng::Log::Drain();
    EXPECT_FALSE(stored_round::Load());
    const auto lines = eng::Log::Drain();
    // Counts lines of every level, unlike the test above, so nothing else may be logged on this
    // path.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0].text, HasSubstr("roundInPlay = 7 is not a text"));
}

}  // namespace
