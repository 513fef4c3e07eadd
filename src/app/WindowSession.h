#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/Runtime.h"
#include "platform/sdl/SdlWindowApp.h"

// What the game in a window gets from where it runs: the desktop and the
// browser each bring their own files, sound, screenshots and keeping of settings.
struct WindowBackends {
    std::optional<std::filesystem::path> dataDir;  // null: settings kept for this run only
    std::shared_ptr<eng::IAssetSource> assets;
    std::function<std::shared_ptr<eng::IAudioDevice>()> audio;
    std::function<std::shared_ptr<eng::IPlatform>(const eng::Runtime&, std::optional<std::filesystem::path>)> platform;
    // Wraps the settings store as it is opened (the browser syncs it to its storage).
    std::function<std::shared_ptr<eng::ISettingsStore>(std::shared_ptr<eng::ISettingsStore>)> keepSettings;
};

// One run of the game in a window, opened on its first scene and stepped a
// frame at a time: the desktop loops over Step, the browser calls it from
// its animation frames.
class WindowSession {
public:
    static constexpr int kRefused = 2;  // another copy holds the data folder
    static constexpr int kNoWindow = 1;

    // The session, or the status to end with (the reason is already shown).
    static std::variant<std::unique_ptr<WindowSession>, int> Open(const CommandLine& line, WindowBackends backends);
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    // One frame; false once the window is closed.
    bool Step();
    // Steps at the window's pace until it is closed.
    void Run();

    eng::Runtime& runtime() { return runtime_; }

private:
    WindowSession() = default;

    eng::Runtime runtime_;  // first: what the run sets up lands in its context
    std::unique_ptr<plat::SdlWindowApp> window_;
    std::optional<Game> game_;
};
