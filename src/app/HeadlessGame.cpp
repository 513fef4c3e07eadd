/*
 * Assembles a windowless run in the constructor: the services are gathered, the simulators add
 * theirs, the game is made from the result, and the script driver comes last. Setup's openSettings
 * is called without a check, so it must be set, while openAudio may be left out.
 */
#include "app/HeadlessGame.h"

#include "app/ProgramDirectory.h"
#include "engine/services/Log.h"
#include "engine/ui/NumberFormat.h"
#include "platform/files/DesktopAssets.h"
#include "platform/headless/HeadlessAudioDevice.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {
constexpr const char* kLocale = "en-US";
}  // namespace

HeadlessGame::HeadlessGame(Setup setup) {
    eng::Log::SetEcho(setup.echoLog);
    eng::NumberFormat::SetLocale(kLocale);
    const AppConfig config = AppConfig::ForProgram(setup.config);
    std::shared_ptr<eng::IAudioDevice> audio = setup.openAudio ? setup.openAudio() : nullptr;
    // Covers both a missing opener and one that returned null. Construction goes on either way, so
    // a caller that needs a real device must notice the failure itself.
    if (!audio) audio = std::make_shared<plat::HeadlessAudioDevice>();
    GameServices services{
        .settings = setup.openSettings(),
        .clock = clock_.clock(),
        .audio = audio,
        .assets = std::make_shared<plat::DesktopAssets>(ProgramDirectory()),
        .platform = [dataDir = setup.dataDir](const eng::Runtime& runtime) {
            return std::make_shared<plat::HeadlessPlatform>(runtime, dataDir);
        },
        .seed = setup.seed,
        .developer = setup.developer,
    };
    // No ad covers a scripted table unless the script asks for fill; the sheet answers by itself.
    simulators_ = StoreSimulators::Make(config, false, plat::PurchaseSimulator::SheetAnswer::Confirm);
    // Must run before the next line, which moves services into the game.
    simulators_.InstallInto(services, config);
    game_ = std::make_unique<Game>(runtime_, std::move(services));
    commands_ = std::make_unique<plat::SimulatorCommands>(simulators_.purchases, simulators_.ads);
    driver_ = std::make_unique<plat::ScriptDriver>(runtime_, clock_);
    if (setup.paceToWallClock) driver_->session().PaceToWallClock();
}
