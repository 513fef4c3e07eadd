/*
 * Checks how the player's coins, level and experience are loaded, limited, stored and announced.
 * Values are planted in a memory store first and read when the player data is created, so the
 * order of these two steps matters. Creating the data again over the same store stands for a
 * restart. Bad stored values are expected to leave one line each in the error log, which the
 * fixture reads and empties. Listeners and recorded sound clips show what a change sets off, and
 * developer keys are pressed and then given a frame to act.
 */
#include "game/progress/GameData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CaseNames.h"
#include "engine/EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/services/DevMode.h"
#include "engine/services/Log.h"
#include "engine/services/SettingsAccess.h"
#include "game/presentation/RecordingAudioDevice.h"
#include "game/presentation/SoundManager.h"
#include "game/progress/UIChooseBetPanel.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

const std::string kLevelUpClip = "Sound/Clip/levelUp.ogg";

template <class Base = ::testing::Test>
class BasicGameDataTest : public BasicEngineFixture<Base> {
protected:
    void SetUp() override {
        eng::Settings::Install(store);
        // Makes the level-up clip available, so playing it leaves a record on the device.
        audio.device->files = {kLevelUpClip};
        this->AddRoot("SoundManager").template AddComponent<SoundManager>();
    }

    // May be called repeatedly in one test; each call adds a fresh object that loads whatever the
    // store holds by then.
    GameData& Create() { return this->AddRoot("GameData").template AddComponent<GameData>(); }
    // Draining empties the log, so each call returns only the errors since the previous one. Lines
    // of other levels are dropped along the way.
    std::vector<std::string> ErrorLines() {
        std::vector<std::string> errors;
        for (const auto& line : eng::Log::Drain())
            if (line.level == eng::Log::Level::Error) errors.push_back(line.text);
        return errors;
    }
    std::size_t levelUpClips() const { return audio.device->clips.size(); }

    std::shared_ptr<eng::MemorySettingsStore> store = std::make_shared<eng::MemorySettingsStore>();
    InstalledAudio audio;
};
using GameDataTest = BasicGameDataTest<>;

TEST_F(GameDataTest, ANewPlayerStartsWithTheDefaultsAndStoresNothing) {
    GameData& data = Create();
    EXPECT_EQ(GameData::instance().get(), &data);
    EXPECT_EQ(data.TotalCoins(), 20000);
    EXPECT_EQ(data.PlayerLevel(), 1);
    EXPECT_EQ(data.PlayerExp(), 0);
    EXPECT_EQ(data.ExpToLevelUp(), 20);
    // Defaults live in memory only: loading them must not write them to the store.
    EXPECT_TRUE(store->values().empty());
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(GameDataTest, StoredValuesLoadAndACoinTotalBeyond32BitsSurvivesARestart) {
    store->SetInt("playerExp", 7);
    store->SetInt("playerLevel", 27);
    GameData& first = Create();
    first.TotalCoins(5'000'000'000);
    // The total is kept as decimal text, because 5,000,000,000 does not fit a 32-bit int, whose
    // limit is 2,147,483,647.
    EXPECT_EQ(store->GetString("totalCoins", ""), "5000000000");

    GameData& second = Create();
    EXPECT_EQ(second.TotalCoins(), 5'000'000'000);
    EXPECT_EQ(second.PlayerExp(), 7);
    EXPECT_EQ(second.PlayerLevel(), 27);
    EXPECT_EQ(second.ExpToLevelUp(), 120);  // the table dips after level 26
}

// The index is the level minus 1, so exps[25] is the need of level 26. Levels 41 to 50 hold the
// ten values that repeat: level 51 needs 300 again, as level 41 does.
TEST_F(GameDataTest, TheExperienceTableRepeatsItsLastTenFromLevel41) {
    const auto& exps = GameData::kExpsLevel;
    EXPECT_EQ(exps[0], 20);
    EXPECT_EQ(exps[25], 180);
    EXPECT_EQ(exps[26], 120);
    EXPECT_EQ(exps[29], 200);
    EXPECT_EQ(exps[30], 100);
    const std::vector<int> lastTen(exps.begin() + 40, exps.begin() + 50);
    EXPECT_THAT(lastTen, ElementsAre(300, 100, 150, 200, 240, 260, 200, 240, 250, 260));
    for (std::size_t i = 50; i < exps.size(); ++i) EXPECT_EQ(exps[i], exps[i - 10]) << "level " << i + 1;
}

class CorruptCoins : public BasicGameDataTest<::testing::TestWithParam<std::string>> {};

TEST_P(CorruptCoins, LoadTheDefaultNameTheBadTextAndAreReplacedByTheNextWrite) {
    store->SetString("totalCoins", GetParam());
    GameData& data = Create();
    EXPECT_EQ(data.TotalCoins(), 20000);
    // Exactly one error line is allowed, and it must quote the stored text so that the bad value
    // can be recognised.
    EXPECT_THAT(ErrorLines(), ElementsAre(HasSubstr("\"" + GetParam() + "\"")));
    EXPECT_EQ(store->GetString("totalCoins", ""), GetParam()) << "loading alone keeps what was there";
    // The first write after loading is what replaces the bad text.
    data.TotalCoins(350);
    EXPECT_EQ(store->GetString("totalCoins", ""), "350");
}

// The text has to be a plain whole number from end to end: a leading blank or plus, a fraction or
// trailing letters all spoil it. 9223372036854775808 is one more than a signed 64-bit integer can
// hold.
INSTANTIATE_TEST_SUITE_P(GameData, CorruptCoins,
                         ::testing::Values("", "abc", "12x", "1.5", " 5", "+5", "9223372036854775808",
                                           "99999999999999999999"),
                         ValueNames<std::string>());

TEST_F(GameDataTest, DecimalTotalsUpToTheLimitLoad) {
    for (const auto& [text, coins] : std::vector<std::pair<std::string, std::int64_t>>{
             {"0", 0}, {"40", 40}, {"9223372036854775807", INT64_MAX}}) {
        store->SetString("totalCoins", text);
        EXPECT_EQ(Create().TotalCoins(), coins) << text;
    }
    EXPECT_TRUE(ErrorLines().empty());
}

// One planted value with what must load from it. The plant function gets the store, so a case can
// choose the key, the kind of value and how many keys it sets.
struct StoredCase {
    const char* name;
    std::function<void(eng::ISettingsStore&)> plant;
    std::int64_t coins;
    int level;
    int exp;
    const char* reported;  // in the one error line
};

class StoredValues : public BasicGameDataTest<::testing::TestWithParam<StoredCase>> {};

TEST_P(StoredValues, OutOfRangeIsHeldWrongKindLoadsTheDefaultEachWithOneLine) {
    const StoredCase& c = GetParam();
    c.plant(*store);
    GameData& data = Create();
    EXPECT_EQ(data.TotalCoins(), c.coins);
    EXPECT_EQ(data.PlayerLevel(), c.level);
    EXPECT_EQ(data.PlayerExp(), c.exp);
    EXPECT_THAT(ErrorLines(), ElementsAre(HasSubstr(c.reported)));
}

// A number of the right kind but out of range moves to the nearest limit, so -40 coins become 0. A
// value of the wrong kind is not converted: 500 coins stored as an int load as the default 20000.
INSTANTIATE_TEST_SUITE_P(
    GameData, StoredValues,
    ::testing::Values(
        StoredCase{"NegativeCoins", [](auto& s) { s.SetString("totalCoins", "-40"); }, 0, 1, 0, "totalCoins = \"-40\""},
        StoredCase{"CoinsKeptAsAnInt", [](auto& s) { s.SetInt("totalCoins", 500); }, 20000, 1, 0, "totalCoins = 500"},
        StoredCase{"NegativeExp", [](auto& s) { s.SetInt("playerExp", -50); }, 20000, 1, 0, "playerExp = -50"},
        StoredCase{"ExpBeyondTheLevelsNeed",
                   [](auto& s) {
                       // The level is planted too because it sets the limit for experience: level
                       // 26 needs 180, so 100000 is held to 180.
                       s.SetInt("playerLevel", 26);
                       s.SetInt("playerExp", 100000);
                   },
                   20000, 26, 180, "playerExp = 100000"},
        StoredCase{"ExpKeptAsAText", [](auto& s) { s.SetString("playerExp", "7"); }, 20000, 1, 0, "playerExp = \"7\""},
        StoredCase{"LevelKeptAsAText", [](auto& s) { s.SetString("playerLevel", "9"); }, 20000, 1, 0,
                   "playerLevel = \"9\""}),
    CaseNames<StoredCase>(&StoredCase::name));

TEST_F(GameDataTest, AStoredLevelOutsideTheTableIsHeldToItAndReported) {
    // Values below the table go to level 1 and values above it to level 120. 121 is the first one
    // too high.
    for (const auto& [stored, level] : std::vector<std::pair<int, int>>{{0, 1}, {-3, 1}, {121, 120}, {500, 120}}) {
        store->SetInt("playerLevel", stored);
        EXPECT_EQ(Create().PlayerLevel(), level) << stored;
        // Reading the errors inside the loop empties the log, so each stored level has to account
        // for its own single line.
        EXPECT_THAT(ErrorLines(), ElementsAre(HasSubstr(std::to_string(stored)))) << stored;
    }
}

TEST_F(GameDataTest, EveryCoinWriteIsStoredBeforeItsEventAlsoWhenUnchanged) {
    GameData& data = Create();
    std::vector<std::int64_t> seen;
    data.del_UpdateTotalCoins.Add([&](std::int64_t coins) {
        // Checked inside the listener: at the moment of the event the store must already hold the
        // new total.
        EXPECT_EQ(store->GetString("totalCoins", ""), std::to_string(coins));
        seen.push_back(coins);
    });
    data.TotalCoins(19900);
    data.TotalCoins(19900);
    // The setter passes -1 on to the store and the listeners as it is; holding a negative total to
    // 0 happens when it is loaded.
    data.TotalCoins(-1);
    EXPECT_THAT(seen, ElementsAre(19900, 19900, -1));
}

TEST_F(GameDataTest, APaymentPastTheTopOfTheRangeIsPaidUpToIt) {
    GameData& data = Create();
    std::vector<std::int64_t> seen;
    data.del_UpdateTotalCoins.Add([&](std::int64_t coins) { seen.push_back(coins); });
    data.TotalCoins(INT64_MAX - 5);
    // Only 5 coins still fit, so the sum stops at INT64_MAX and does not wrap to a negative total.
    data.AddCoins(100);
    // With the total already at the limit nothing can be added, yet the event is raised again.
    data.AddCoins(1);
    EXPECT_THAT(seen, ElementsAre(INT64_MAX - 5, INT64_MAX, INT64_MAX));
    EXPECT_EQ(store->GetString("totalCoins", ""), "9223372036854775807");
}

TEST_F(GameDataTest, ExperienceAndLevelSettersStoreWithoutRaisingEvents) {
    GameData& data = Create();
    int events = 0;
    data.del_PlayerLevelUp.Add([&] { ++events; });
    data.del_UpdateTotalCoins.Add([&](std::int64_t) { ++events; });
    data.PlayerExp(13);
    data.PlayerLevel(9);
    EXPECT_EQ(store->GetInt("playerExp", -1), 13);
    EXPECT_EQ(store->GetInt("playerLevel", -1), 9);
    EXPECT_EQ(events, 0);
}

TEST_F(GameDataTest, TheSecondDealOfANewPlayerRaisesTheLevelOnce) {
    GameData& data = Create();
    std::vector<int> levelsSeen;
    // Reads the level from the store and not from the object, which proves that the new level is
    // stored before the event.
    data.del_PlayerLevelUp.Add([&] { levelsSeen.push_back(store->GetInt("playerLevel", -1)); });
    data.AddExp(100);
    EXPECT_EQ(data.PlayerExp(), 10);
    EXPECT_TRUE(levelsSeen.empty());
    // Each deal gives 10, and level 1 needs 20. Reaching the need exactly is enough to rise, with
    // 0 left over.
    data.AddExp(100);
    EXPECT_EQ(data.PlayerLevel(), 2);
    EXPECT_EQ(data.PlayerExp(), 0);
    EXPECT_EQ(store->GetInt("playerExp", -1), 0);
    EXPECT_THAT(levelsSeen, ElementsAre(2));
    // Stops the test if no clip was recorded, since the next line reads the first one.
    ASSERT_EQ(levelUpClips(), 1u);
    EXPECT_EQ(audio.device->clips[0].path, kLevelUpClip);
}

TEST_F(GameDataTest, AGainPastTheThresholdKeepsTheRemainder) {
    store->SetInt("playerExp", 15);
    GameData& data = Create();
    // 15 + 10 = 25, less the 20 that level 1 needs, leaves 5 for level 2.
    data.AddExp(100);
    EXPECT_EQ(data.PlayerLevel(), 2);
    EXPECT_EQ(data.PlayerExp(), 5);
}

struct GainCase {
    int panelLevel;  // decides how many rungs are unlocked
    std::int64_t chooseBet;
    int gain;
};
// The gain starts at 10 and loses 1 for each open rung above the chosen bet, but does not drop
// below 1.
class ExperienceGain : public BasicGameDataTest<::testing::TestWithParam<GainCase>> {};

TEST_P(ExperienceGain, FallsByOnePerRungBelowTheHighestUnlockedBetDownToOne) {
    auto& panel = AddRoot("UIChooseBetPanel").AddComponent<UIChooseBetPanel>();
    // The rungs are opened from the level given here, which is separate from the player's own
    // level, so the gain can be tried without changing the experience needed.
    panel.UpdatePlayerBetList(GetParam().panelLevel);
    panel.chooseBet = GetParam().chooseBet;
    store->SetInt("playerLevel", 30);  // needs 200, so no rise gets in the way
    GameData& data = Create();
    data.AddExp(static_cast<int>(GetParam().chooseBet));
    EXPECT_EQ(data.PlayerExp(), GetParam().gain);
}

// Level 8 opens three rungs, so 100 lies two below 300 and earns 8. Level 36 opens ten, which puts
// 100 nine below and gives 1. Level 52 opens fourteen, and 100, now thirteen below, still earns 1.
INSTANTIATE_TEST_SUITE_P(GameData, ExperienceGain,
                         ::testing::Values(GainCase{1, 100, 10}, GainCase{8, 300, 10}, GainCase{8, 100, 8},
                                           GainCase{36, 100, 1}, GainCase{52, 100, 1}, GainCase{52, 5000, 5}),
                         CaseNames<GainCase>([](const GainCase& c) {
                             return "level " + std::to_string(c.panelLevel) + " bet " + std::to_string(c.chooseBet);
                         }));

TEST_F(GameDataTest, AtTheTopLevelDealsChangeNothingAndTheBarReadsFull) {
    store->SetInt("playerLevel", 120);
    GameData& data = Create();
    data.AddExp(100);
    EXPECT_EQ(data.PlayerLevel(), 120);
    // At level 120 the experience reads as the level's whole need of 260, although none is stored.
    EXPECT_EQ(data.PlayerExp(), 260);
    EXPECT_EQ(data.ExpToLevelUp(), 260);
    // The deal must leave no trace: neither a stored value nor a level-up clip.
    EXPECT_FALSE(store->HasKey("playerExp"));
    EXPECT_EQ(levelUpClips(), 0u);
}

TEST_F(GameDataTest, DeveloperKeysDoNothingWithoutDevMode) {
    store->SetInt("playerLevel", 5);
    GameData& data = Create();
    for (eng::Key key : {eng::Key::R, eng::Key::U, eng::Key::G}) {
        eng::Input::PressKey(key);
        Frames(1);
    }
    EXPECT_EQ(data.PlayerLevel(), 5);
    EXPECT_EQ(data.TotalCoins(), 20000);
    // The planted key is still there, so the key that would wipe the store had no effect.
    EXPECT_TRUE(store->HasKey("playerLevel"));
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(GameDataTest, DeveloperKeysWipeTheStoreRaiseTheLevelAndGrantCoins) {
    eng::DevMode::Set(true);
    store->SetInt("playerLevel", 5);
    // A key that belongs to the sound settings, planted to show that the wipe clears the whole
    // store and not just the player's progress.
    store->SetInt("isMusicOn", -1);
    GameData& data = Create();

    eng::Input::PressKey(eng::Key::R);
    Frames(1);
    EXPECT_TRUE(store->values().empty());
    EXPECT_EQ(data.PlayerLevel(), 5) << "memory keeps its values until they are next written";
    // The wipe announces itself as an error line, so it is visible in the log.
    EXPECT_THAT(ErrorLines(), ElementsAre("++++++++++清除数据++++++++++"));

    eng::Input::PressKey(eng::Key::U);
    Frames(1);
    // The rise starts from the 5 kept in memory, not from the store, which is empty by now.
    EXPECT_EQ(data.PlayerLevel(), 6);
    EXPECT_EQ(levelUpClips(), 1u);

    std::vector<std::int64_t> seen;
    data.del_UpdateTotalCoins.Add([&](std::int64_t coins) { seen.push_back(coins); });
    eng::Input::PressKey(eng::Key::G);
    Frames(1);
    // The total ends at exactly 5,000,000,000, so the 20000 held before is replaced and not added
    // to.
    EXPECT_THAT(seen, ElementsAre(5'000'000'000));
    EXPECT_EQ(store->GetString("totalCoins", ""), "5000000000");
}

TEST_F(GameDataTest, DeveloperLevelKeyStopsAtTheTopLevel) {
    eng::DevMode::Set(true);
    store->SetInt("playerLevel", 119);
    GameData& data = Create();
    int rises = 0;
    data.del_PlayerLevelUp.Add([&] { ++rises; });
    // The first press goes from 119 to 120; the other two find the top level and must raise no
    // further event.
    for (int i = 0; i < 3; ++i) {
        eng::Input::PressKey(eng::Key::U);
        Frames(1);
    }
    EXPECT_EQ(data.PlayerLevel(), 120);
    EXPECT_EQ(rises, 1);
}

}  // namespace
