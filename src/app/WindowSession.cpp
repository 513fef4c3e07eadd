/*
 * Opens and runs the game in a window over whichever backends the caller supplies. Open goes
 * through its steps in a fixed order: lock the data folder, set the number locale, open the
 * window, gather the services, create the game, load the first scene. A failure at the lock or the
 * window returns a status before any settings store is opened. After that, Step and Run just hand
 * the runtime to the window.
 */
#include "app/WindowSession.h"

#include <cstdlib>
#include <string>

#include "app/AppConfig.h"
#include "app/SettingsLocation.h"
#include "app/StoreSimulators.h"
#include "engine/services/Log.h"
#include "engine/ui/NumberFormat.h"
#include "platform/sdl/ErrorBox.h"

namespace {
constexpr const char* kWindowTitle = "Video Poker";

// The user's locale for numbers, as the environment names it ("de_DE.UTF-8").
void UseDeviceLocale() {
    // The first variable that is set and not empty decides, so LC_ALL overrides LC_NUMERIC, and
    // that overrides LANG.
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string setting = value;
        // Cuts off encoding and modifier: "de_DE.UTF-8" gives "de_DE". With neither present the
        // whole text is kept.
        const std::string tag = setting.substr(0, setting.find_first_of(".@"));
        // "C" and "POSIX" name no country's format, so the number format is left alone, yet they
        // still end the search.
        if (tag != "C" && tag != "POSIX") eng::NumberFormat::SetLocale(tag);
        return;
    }
}
}  // namespace

std::variant<std::unique_ptr<WindowSession>, int> WindowSession::Open(const CommandLine& line,
                                                                      WindowBackends backends) {
    // The constructor is private, which rules out std::make_unique here.
    std::unique_ptr<WindowSession> session(new WindowSession());
    eng::Log::SetEcho(true);
    // A folder from the command line wins over the backend's own.
    const auto dataDir = line.dataDir ? line.dataDir : backends.dataDir;
    auto lock = LockDataFolder(dataDir);
    if (const auto* refusal = std::get_if<std::string>(&lock)) {
        plat::ShowErrorBox(kWindowTitle, *refusal);
        return kRefused;
    }
    UseDeviceLocale();
    session->window_ = plat::SdlWindowApp::Open(kWindowTitle);
    if (!session->window_) return kNoWindow;
    const AppConfig config = AppConfig::ForProgram(line.config);
    GameServices services{
        // The store holds the folder's lock from here on.
        .settings = backends.keepSettings(
            OpenSettingsStore(dataDir, std::get<std::unique_ptr<plat::DataFolderLock>>(std::move(lock)))),
        .clock = nullptr,
        .audio = backends.audio(),
        .assets = std::move(backends.assets),
        .platform = [platform = backends.platform, dataDir](const eng::Runtime& runtime) {
            return platform(runtime, dataDir);
        },
        .seed = line.seed,
        .developer = line.dev,
    };
    // Must come before the next line, which moves services into the game.
    StoreSimulators::Make(config, true, plat::PurchaseSimulator::SheetAnswer::Player).InstallInto(services, config);
    session->game_.emplace(session->runtime_, std::move(services));
    // Open before the first frame, as the headless `start` does.
    session->runtime_.scenes().LoadScene(0);
    // Carries out the load just requested, so the first scene stands when the session is returned.
    session->runtime_.scenes().ApplyPendingLoad();
    return session;
}

// The game goes first, while the window it ran in still stands.
WindowSession::~WindowSession() { game_.reset(); }

bool WindowSession::Step() { return window_->Step(runtime_); }

void WindowSession::Run() { window_->Run(runtime_); }
