/*
 * Runs the game in a window, from taking the data folder to the last frame. The order matters: the
 * runtime comes first, the folder is locked before its settings are opened, and the locale is set
 * before the store's titles are formatted. After that the services are gathered, the game is wired
 * to the runtime, the first scene is loaded and the window drives the frames.
 */
#include "app/WindowMode.h"

#include <cstdlib>
#include <string>

#include "app/AppConfig.h"
#include "app/Game.h"
#include "app/SettingsLocation.h"
#include "app/StoreSimulators.h"
#include "engine/services/Log.h"
#include "engine/ui/NumberFormat.h"
#include "platform/sdl/DataDir.h"
#include "platform/sdl/ErrorBox.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlWindowApp.h"

namespace {
constexpr const char* kWindowTitle = "Video Poker";
constexpr int kRefused = 2;

// The user's locale for numbers, as the environment names it ("de_DE.UTF-8").
void UseDeviceLocale() {
    // The first variable with a value decides, so LC_ALL overrides LC_NUMERIC, and LANG is the
    // fallback.
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string setting = value;
        // Cuts the encoding and any modifier: "de_DE.UTF-8" gives "de_DE". Without a "." or "@"
        // the whole text is kept.
        const std::string tag = setting.substr(0, setting.find_first_of(".@"));
        // "C" and "POSIX" name no language, so the number format stays as it is, but they still
        // end the search.
        if (tag != "C" && tag != "POSIX") eng::NumberFormat::SetLocale(tag);
        return;
    }
}
}  // namespace

int RunWindow(const CommandLine& line) {
    eng::Runtime runtime;  // before all else: what the run sets up lands in its context
    eng::Log::SetEcho(true);
    const auto dataDir = line.dataDir ? line.dataDir : plat::DefaultDataDir();
    // The lock is a local of the whole function, so it is held while the window runs.
    const auto lock = LockDataFolder(dataDir);
    if (const auto* refusal = std::get_if<std::string>(&lock)) {
        plat::ShowErrorBox(kWindowTitle, *refusal);
        return kRefused;
    }
    UseDeviceLocale();
    auto window = plat::SdlWindowApp::Open(kWindowTitle);
    if (!window) return 1;
    const AppConfig config = AppConfig::ForProgram(line.config);
    GameServices services{
        .settings = OpenSettingsStore(dataDir),
        .clock = nullptr,
        .audio = plat::SdlAudioDevice::Open(),
        .platform = [dataDir](const eng::Runtime& runtime) {
            // The folder was captured by copy, so this function does not depend on the local
            // variable when the game calls it.
            return std::make_shared<plat::SdlPlatform>(runtime, dataDir);
        },
        .seed = line.seed,
        .developer = line.dev,
    };
    StoreSimulators::Make(config, true, plat::PurchaseSimulator::SheetAnswer::Player).InstallInto(services, config);
    // Declared after the runtime and the window, so it is destroyed before them and can close its
    // scenes while both still exist.
    Game game(runtime, std::move(services));
    // Open before the first frame, as the headless `start` does.
    runtime.scenes().LoadScene(0);
    // Without this the load would wait for the end of a frame, and the first one would run with no
    // scene.
    runtime.scenes().ApplyPendingLoad();
    window->Run(runtime);
    return 0;
}
