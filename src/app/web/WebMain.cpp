// The game in a phone's browser: the window is the page's canvas, the
// settings live in the page's storage, and the browser's animation frames
// drive the same frame step the desktop loop runs.
#include <memory>
#include <string>
#include <variant>

#include "app/Subcommands.h"
#include "app/WindowSession.h"
#include "platform/web/PageProbe.h"
#include "platform/web/PageSafeArea.h"
#include "platform/web/SyncedSettingsStore.h"
#include "platform/web/WebAssets.h"
#include "platform/web/WebAudioDevice.h"
#include "platform/web/WebMainLoop.h"
#include "platform/web/WebPlatform.h"

namespace {
// The page mounts its persistent storage here before the game starts.
constexpr const char* kDataFolder = "/data";
}  // namespace

int main(int argc, char** argv) {
    const auto parsed = CommandLine::Parse({argv + 1, argv + argc});
    if (!parsed.line) return kBadArguments;
    WindowBackends browser{
        .dataDir = std::filesystem::path(kDataFolder),
        .assets = std::make_shared<plat::web::WebAssets>(),
        .audio = [] { return plat::web::WebAudioDevice::Open(); },
        .platform = [](const eng::Runtime&, std::optional<std::filesystem::path>) {
            return std::make_shared<plat::web::WebPlatform>();
        },
        .keepSettings = [](std::shared_ptr<eng::ISettingsStore> store) -> std::shared_ptr<eng::ISettingsStore> {
            return std::make_shared<plat::web::SyncedSettingsStore>(std::move(store));
        },
    };
    auto opened = WindowSession::Open(*parsed.line, std::move(browser));
    if (const int* status = std::get_if<int>(&opened)) return *status;
    // The session lives as long as the page.
    WindowSession* session = std::get<std::unique_ptr<WindowSession>>(opened).release();
    plat::web::PageProbe::Attach(session->runtime());
    plat::web::RunMainLoop([session] {
        session->runtime().SetSafeInsets(plat::web::PageSafeInsets());
        return session->Step();
    });
    return 0;
}
