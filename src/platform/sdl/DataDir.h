#pragma once
#include <filesystem>
#include <optional>

namespace plat {

// The per-user folder the game keeps its settings in (created if missing),
// e.g. ~/.local/share/vpoker/ on Linux. Nullopt, with a logged error, when the
// system has none (no home folder).
std::optional<std::filesystem::path> DefaultDataDir();

}  // namespace plat
