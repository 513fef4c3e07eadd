#include "platform/web/WebAssets.h"

#include <filesystem>

#include "platform/files/FileBytes.h"
#include "platform/files/FontFiles.h"

namespace plat::web {
namespace {
// Where the browser build preloads the fonts (cmake/WebBuild.cmake).
constexpr const char* kPreloadedFontFolder = "/fonts";
}  // namespace

eng::AssetBytes WebAssets::ReadFont(eng::FontStyle style) const {
    return ReadFileBytes(std::filesystem::path(kPreloadedFontFolder) / FontFileName(style));
}

}  // namespace plat::web
