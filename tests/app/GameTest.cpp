/*
 * Checks what a Game changes for the whole program and what remains after it. While the Game
 * lives, the global access points for settings, clock, platform, random numbers and developer mode
 * have to answer with what its config gave. Inner blocks end its life early, so the lines after
 * them see the state it leaves. The last test covers where settings are kept.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/Game.h"
#include "app/SettingsLocation.h"
#include "engine/services/DevMode.h"
#include "engine/services/Random.h"
#include "engine/services/SettingsAccess.h"
#include "engine/ui/UiSystem.h"
#include "game/art/FourColourDeck.h"
#include "game/machines/DealSpeed.h"
#include "game/presentation/DealSpeedChoice.h"
#include "support/TempFolder.h"

namespace {

TEST(Game, InstallsItsServicesForTheRunAndPutsTheDefaultsBack) {
    auto settings = std::make_shared<eng::MemorySettingsStore>();
    auto clock = std::make_shared<eng::ManualClock>(eng::DateTime::FromParts(2030, 12, 24, 18));
    auto platform = std::make_shared<eng::NullPlatform>();
    const eng::Runtime* platformMadeFor = nullptr;
    // The first number after seeding with 9 is drawn beforehand. The Game gets the same seed, so
    // its first draw has to match; without a fresh seeding the generator would simply go on to its
    // second number.
    eng::Random::Seed(9);
    const int expected = eng::Random::Range(0, 1'000'000);
    {
        // Declared before the Game that refers to it, so it is destroyed after it.
        eng::Runtime runtime;
        Game game(runtime, {.settings = settings,
                            .clock = clock,
                            .audio = nullptr,
                            .platform = [&](const eng::Runtime& made) {
                                // Notes which runtime the factory was handed, to compare it with
                                // the game's own below.
                                platformMadeFor = &made;
                                return platform;
                            },
                            .seed = 9,
                            .developer = true});
        EXPECT_EQ(&eng::Settings::Store(), settings.get());
        EXPECT_EQ(eng::Clock::Now(), clock->Now());
        EXPECT_EQ(&eng::Platform::Current(), platform.get());
        EXPECT_EQ(platformMadeFor, &game.runtime());
        EXPECT_EQ(eng::Random::Range(0, 1'000'000), expected);
        EXPECT_TRUE(eng::DevMode::enabled());
        EXPECT_NE(game.runtime().system<eng::UiSystem>(), nullptr);
        EXPECT_GT(game.runtime().scenes().sceneCount(), 0u);
        // Building the Game registers scenes but enters none.
        EXPECT_EQ(game.runtime().scenes().activeScene(), nullptr);
    }
    EXPECT_NE(&eng::Settings::Store(), settings.get());
    EXPECT_NE(&eng::Platform::Current(), platform.get());
    // The manual clock stands at 18:00 on 24 December 2030, so a match here would mean it is still
    // installed.
    EXPECT_NE(eng::Clock::Now(), clock->Now());
    EXPECT_FALSE(eng::DevMode::enabled());
}

// The game's program-wide choices belong to the run that made them.
TEST(Game, ASecondRunStartsFromNoneOfTheFirstRunsChoices) {
    {
        eng::Runtime runtime;
        StoreConfig store;
        store.appId = "com.example.first";
        Game game(runtime, {.settings = std::make_shared<eng::MemorySettingsStore>(), .store = store});
        // These choices are set away from their defaults, or the checks after the block would pass
        // without any reset.
        DealSpeedChoice::Set(DealSpeedChoice::kInstant);
        DealSpeed::Hurry(true);
        FourColourDeck::Set(true);
        ASSERT_EQ(StoreConfig::Current().appId, "com.example.first");
    }
    // No second Game is built: a bare Runtime already has to find the defaults.
    eng::Runtime second;
    EXPECT_EQ(StoreConfig::Current().appId, StoreConfig::kDefaultAppId);
    EXPECT_EQ(DealSpeedChoice::Current(), DealSpeedChoice::kNormal);
    EXPECT_FALSE(DealSpeed::IsHurried());
    EXPECT_FALSE(FourColourDeck::IsOn());
}

TEST(Game, WithoutDevTheDeveloperKeysStayOff) {
    eng::Runtime runtime;
    // Switched on beforehand, so the test shows that a Game without the developer option turns the
    // mode off and does not just leave it alone.
    eng::DevMode::Set(true);
    Game game(runtime, {.settings = std::make_shared<eng::MemorySettingsStore>()});
    EXPECT_FALSE(eng::DevMode::enabled());
}

TEST(SettingsLocation, KeepsSettingsInTheDataFolderOrForThisRunOnly) {
    const testsupport::TempFolder folder("vpoker-settings-location");
    const auto dir = folder / "data";
    // The store is opened anew for the reading below, so the 4 has to come from the file; the
    // fallback there is 1.
    OpenSettingsStore(dir, nullptr)->SetInt("playerLevel", 4);
    EXPECT_TRUE(std::filesystem::exists(dir / "settings.db"));
    EXPECT_EQ(OpenSettingsStore(dir, nullptr)->GetInt("playerLevel", 1), 4);

    // Without a folder nothing carries over: the next store opened does not even have the key.
    OpenSettingsStore(std::nullopt, nullptr)->SetInt("playerLevel", 4);
    EXPECT_FALSE(OpenSettingsStore(std::nullopt, nullptr)->HasKey("playerLevel"));
}

}  // namespace
