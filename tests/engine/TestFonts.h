#pragma once
// The Debian fonts the tests draw text with, served as the desktop serves them.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/render/Fonts.h"
#include "engine/services/Assets.h"
#include "platform/files/FontFiles.h"

namespace test_fonts {

inline eng::AssetBytes Read(eng::FontStyle style) {
    const std::filesystem::path file = std::filesystem::path(plat::kSystemFontFolder) / plat::FontFileName(style);
    std::ifstream in(file, std::ios::binary);
    return {file.string(), {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}};
}

// The system's fonts; the game's files under the working folder.
class SystemFonts final : public eng::IAssetSource {
public:
    eng::AssetBytes ReadFont(eng::FontStyle style) const override { return Read(style); }
    std::string FilePath(const std::string& relative) const override { return relative; }
};

inline void Install() { eng::Assets::Install(std::make_shared<SystemFonts>()); }

// The game's two fonts loaded, as the app loads them.
inline void Load() {
    Install();
    eng::Fonts::Load();
}

}  // namespace test_fonts
