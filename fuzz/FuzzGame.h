#pragma once
// The whole game inside the fuzzer's process, as `vpoker --headless` runs it,
// on settings kept in memory.
#include <filesystem>
#include <memory>

#include "app/HeadlessGame.h"
#include "engine/services/Settings.h"

inline std::unique_ptr<HeadlessGame> MakeFuzzGame(std::shared_ptr<eng::MemorySettingsStore> store) {
    // No configuration file: a fuzz run is the same wherever it is started.
    return std::make_unique<HeadlessGame>(HeadlessGame::Setup{
        .openSettings = [store] { return store; },
        .config = "/dev/null",
        // The screenshot key works in every build: its files go to a folder of the fuzzer's own, not the working folder.
        .dataDir = std::filesystem::temp_directory_path() / "vpoker-fuzz",
    });
}
