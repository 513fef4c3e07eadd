#include "app/HeadlessMode.h"

#include <ostream>

#include "app/AppConfig.h"
#include "app/Game.h"
#include "app/SettingsLocation.h"
#include "app/StoreSimulators.h"
#include "engine/services/Log.h"
#include "engine/ui/NumberFormat.h"
#include "platform/headless/HeadlessAudioDevice.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/ScriptDriver.h"
#include "platform/headless/SimulatorCommands.h"

namespace {
constexpr std::uint64_t kDefaultSeed = 0;
constexpr const char* kDefaultLocale = "en-US";
// As for bad arguments: the run never started.
constexpr int kRefused = 2;
}  // namespace

int RunHeadless(const CommandLine& line, std::ostream& out, std::ostream& err) {
    auto lock = LockDataFolder(line.dataDir);
    if (const auto* refusal = std::get_if<std::string>(&lock)) {
        err << *refusal << std::endl;
        return kRefused;
    }
    plat::SimulatedClock clock;
    eng::Runtime runtime;  // before all else: what the run sets up lands in its context
    eng::Log::SetEcho(line.log);
    eng::NumberFormat::SetLocale(kDefaultLocale);
    const AppConfig config = AppConfig::ForProgram(line.config);
    GameServices services{
        .settings = OpenSettingsStore(line.dataDir, std::get<std::unique_ptr<plat::DataFolderLock>>(std::move(lock))),
        .clock = clock.clock(),
        .audio = std::make_shared<plat::HeadlessAudioDevice>(),
        .platform = [dataDir = line.dataDir](const eng::Runtime& runtime) {
            return std::make_shared<plat::HeadlessPlatform>(runtime, dataDir);
        },
        .seed = line.seed.value_or(kDefaultSeed),
        .developer = line.dev,
    };
    // No ad covers a scripted table unless the script asks for fill; the sheet answers by itself.
    const StoreSimulators simulators =
        StoreSimulators::Make(config, false, plat::PurchaseSimulator::SheetAnswer::Confirm);
    simulators.InstallInto(services, config);
    Game game(runtime, std::move(services));
    const plat::SimulatorCommands commands(simulators.purchases, simulators.ads);
    plat::ScriptDriver driver(runtime, clock);
    return driver.RunFile(*line.script, out, err);
}
