#pragma once
#include <string>

#include "engine/services/Assets.h"

namespace plat::web {

// The game's files as the page holds them: the fonts among the files
// preloaded with the program, its own files (the sounds) fetched from
// beside the page.
class WebAssets final : public eng::IAssetSource {
public:
    eng::AssetBytes ReadFont(eng::FontStyle style) const override;
    std::string FilePath(const std::string& relative) const override { return relative; }
};

}  // namespace plat::web
