#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/AppConfig.h"
#include "app/Game.h"
#include "app/StoreSimulators.h"
#include "engine/Runtime.h"
#include "platform/headless/ScriptDriver.h"
#include "platform/headless/SimulatedClock.h"
#include "platform/headless/SimulatorCommands.h"

// One run of the game without a window, as `vpoker --headless` plays it: a
// simulated clock, the store and ad simulators answering by themselves (no
// ad fill unless asked, the sandbox sheet confirmed), their script commands
// and the script driver.
class HeadlessGame {
public:
    struct Setup {
        // Called once the run's runtime exists, so what opening logs lands in the run.
        std::function<std::shared_ptr<eng::ISettingsStore>()> openSettings;
        std::optional<std::filesystem::path> config;  // none: vpoker.cfg beside the program
        std::optional<std::filesystem::path> dataDir;  // screenshots go here; none: the working folder
        std::uint64_t seed = 0;
        bool developer = false;
        bool echoLog = false;  // every log line also to the standard error
        // The run's sound device, opened once the runtime exists; none (or a null one): sound is only reported.
        std::function<std::shared_ptr<eng::IAudioDevice>()> openAudio;
        bool paceToWallClock = false;  // frames take real time, so a sound device beside them keeps step
    };

    explicit HeadlessGame(Setup setup);
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    plat::ScriptDriver& driver() { return *driver_; }
    eng::Runtime& runtime() { return runtime_; }

private:
    plat::SimulatedClock clock_;
    eng::Runtime runtime_;  // before all else of the run: what it sets up lands in its context
    StoreSimulators simulators_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<plat::SimulatorCommands> commands_;
    std::unique_ptr<plat::ScriptDriver> driver_;
};
