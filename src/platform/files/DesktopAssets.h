#pragma once
#include <filesystem>
#include <string>

#include "engine/services/Assets.h"
#include "platform/files/FontFiles.h"

namespace plat {

// The game's files as a desktop (and the headless driver) keeps them: its own
// beside the program, its fonts in the system's font folder.
class DesktopAssets final : public eng::IAssetSource {
public:
    // A relative program folder is taken from the working folder of now, so
    // the files stay found if that changes later; an empty one is the working folder.
    explicit DesktopAssets(const std::filesystem::path& programDirectory,
                           std::filesystem::path fontDirectory = kSystemFontFolder);

    eng::AssetBytes ReadFont(eng::FontStyle style) const override;
    std::string FilePath(const std::string& relative) const override;

private:
    std::filesystem::path programDirectory_;
    std::filesystem::path fontDirectory_;
};

}  // namespace plat
