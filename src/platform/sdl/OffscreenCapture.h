#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"

namespace plat {

// Draws a DrawList with SDL's software renderer into memory, at the list's
// width and height. Needs no window and no video driver, so the headless
// driver takes its screenshots this way.
class OffscreenCapture {
public:
    // Nullopt, with a logged error, when the list has no size or SDL fails.
    static std::optional<eng::Bitmap> Render(const eng::DrawList& list,
                                             eng::TextureStore& store = eng::TextureStore::Get());
    // Writes the rendered list as a PNG, creating missing parent folders.
    // False, with a logged error, when it cannot.
    static bool SavePng(const eng::DrawList& list, const std::filesystem::path& file,
                        eng::TextureStore& store = eng::TextureStore::Get());
    // Where the game's screenshot path lies: a relative one inside dataDir, when there is one.
    static std::filesystem::path InDataFolder(const std::optional<std::filesystem::path>& dataDir,
                                              const std::string& path);
    // The file itself while nothing is there, else the first free of "<stem>_2<ext>", "<stem>_3<ext>", ...
    static std::filesystem::path FreeName(const std::filesystem::path& file);
    // The game's screenshot: its path in the data folder, never over an earlier one.
    static bool SaveScreenshot(const eng::DrawList& list, const std::optional<std::filesystem::path>& dataDir,
                               const std::string& path);
};

}  // namespace plat
