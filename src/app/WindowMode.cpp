/*
 * Runs the game on the desktop: it gathers the SDL and file backends, opens a WindowSession with
 * them and loops until the window closes.
 */
#include "app/WindowMode.h"

#include "app/ProgramDirectory.h"
#include "app/WindowSession.h"
#include "platform/files/DesktopAssets.h"
#include "platform/sdl/DataDir.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlPlatform.h"

int RunWindow(const CommandLine& line) {
    // The default folder is looked up only when the command line names none.
    WindowBackends desktop{
        .dataDir = line.dataDir ? std::nullopt : plat::DefaultDataDir(),
        .assets = std::make_shared<plat::DesktopAssets>(ProgramDirectory()),
        .audio = [] { return plat::SdlAudioDevice::Open(); },
        .platform = [](const eng::Runtime& runtime, std::optional<std::filesystem::path> dataDir) {
            return std::make_shared<plat::SdlPlatform>(runtime, std::move(dataDir));
        },
        .keepSettings = [](std::shared_ptr<eng::ISettingsStore> store) { return store; },
    };
    auto session = WindowSession::Open(line, std::move(desktop));
    // An int here is the exit status of a session that did not open; the user has already been
    // told why.
    if (const int* status = std::get_if<int>(&session)) return *status;
    std::get<std::unique_ptr<WindowSession>>(session)->Run();
    return 0;
}
