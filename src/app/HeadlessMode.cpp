#include "app/HeadlessMode.h"

#include "app/Game.h"
#include "app/SettingsLocation.h"
#include "engine/ui/NumberFormat.h"
#include "platform/headless/HeadlessAudioDevice.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/ScriptDriver.h"

namespace {
constexpr std::uint64_t kDefaultSeed = 0;
constexpr const char* kDefaultLocale = "en-US";
}  // namespace

int RunHeadless(const CommandLine& line, std::ostream& out, std::ostream& err) {
    plat::SimulatedClock clock;
    eng::NumberFormat::SetLocale(kDefaultLocale);
    Game game({
        .settings = OpenSettingsStore(line.dataDir),
        .clock = clock.clock(),
        .audio = std::make_shared<plat::HeadlessAudioDevice>(),
        .platform = [](const eng::Runtime& runtime) { return std::make_shared<plat::HeadlessPlatform>(runtime); },
        .seed = line.seed.value_or(kDefaultSeed),
        .developer = line.dev,
    });
    plat::ScriptDriver driver(game.runtime(), clock);
    return driver.RunFile(*line.script, out, err);
}
