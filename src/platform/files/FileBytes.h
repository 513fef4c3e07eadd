#pragma once
#include <filesystem>

#include "engine/services/Assets.h"

namespace plat {

// The whole file, its path as the origin; no bytes when it is missing,
// unreadable or empty.
eng::AssetBytes ReadFileBytes(const std::filesystem::path& file);

}  // namespace plat
