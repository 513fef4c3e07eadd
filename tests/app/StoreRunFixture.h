#pragma once
// The whole game in this process, as `vpoker --headless` runs it: the
// store and ad simulators from a configuration, their script commands and
// the driver, on a simulated clock. Scripts start in the lobby.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <memory>
#include <sstream>
#include <string>

#include "app/AppConfig.h"
#include "app/Game.h"
#include "app/ProgramDirectory.h"
#include "app/StoreSimulators.h"
#include "engine/input/Input.h"
#include "engine/services/Log.h"
#include "engine/services/SettingsAccess.h"
#include "engine/ui/NumberFormat.h"
#include "platform/files/DesktopAssets.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/ScriptDriver.h"
#include "platform/headless/SimulatorCommands.h"

class StoreRunFixture : public ::testing::Test {
protected:
    // Long enough for the lobby to open and the start-up fade to lift.
    static constexpr const char* kToLobby = "start\nwait 3\n";

    void TearDown() override {
        driver.reset();
        commands.reset();
        game.reset();
        clock.Set(plat::SimulatedClock::DefaultStart());
    }

    // A run on this store; config before the first script.
    void Open(AppConfig config = {}) {
        driver.reset();
        commands.reset();
        game.reset();
        simulators = {};
        runtime.reset();
        runtime = std::make_unique<eng::Runtime>();  // a fresh run: all it sets up lands in its context
        simulators = StoreSimulators::Make(config, false, plat::PurchaseSimulator::SheetAnswer::Confirm);
        GameServices services{.settings = store,
                              .clock = clock.clock(),
                              .assets = std::make_shared<plat::DesktopAssets>(ProgramDirectory()),
                              .platform = [dir = dataDir](const eng::Runtime& made) {
                                  return std::make_shared<plat::HeadlessPlatform>(made, dir);
                              },
                              .seed = 1,
                              .developer = developer};
        simulators.InstallInto(services, config);
        game = std::make_unique<Game>(*runtime, std::move(services));
        commands = std::make_unique<plat::SimulatorCommands>(simulators.purchases, simulators.ads);
        driver = std::make_unique<plat::ScriptDriver>(game->runtime(), clock);
    }

    // Runs the lines; the test fails with the driver's message when the script does.
    std::string Run(const std::string& script) {
        if (!driver) Open();
        std::istringstream in(script);
        std::ostringstream out, err;
        const int status = driver->Run(in, out, err);
        EXPECT_EQ(status, 0) << err.str();
        return out.str();
    }

    static int LoggedLines(const std::string& text) {
        const auto& lines = eng::Log::Pending();
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const eng::Log::Line& line) { return line.text == text; }));
    }

    bool developer = false;  // --dev: the developer keys and the driver's `force`
    std::optional<std::filesystem::path> dataDir;  // where the game's screenshots go
    std::shared_ptr<eng::MemorySettingsStore> store = std::make_shared<eng::MemorySettingsStore>();
    plat::SimulatedClock clock;
    std::unique_ptr<eng::Runtime> runtime;
    StoreSimulators simulators;
    std::unique_ptr<Game> game;
    std::unique_ptr<plat::SimulatorCommands> commands;
    std::unique_ptr<plat::ScriptDriver> driver;
};
