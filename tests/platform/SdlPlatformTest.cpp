/*
 * Checks the services the platform gives the runtime: saving its last frame as a PNG, and finding
 * a data folder for the user. The screenshot tests run a real runtime with one small drawing
 * system and read the file back; without a frame drawn, the capture has to fail with one log
 * entry.
 */
#include "platform/sdl/SdlPlatform.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/services/Log.h"
#include "platform/SdlTestSupport.h"
#include "platform/sdl/DataDir.h"
#include "platform/sdl/SdlHandles.h"

namespace {
using namespace sdltest;

// Draws a red frame with a white quad in its top-left quarter.
class QuarterQuad : public eng::FrameSystem {
public:
    // The quad follows the size in the list, so at 40 by 60 it covers columns 0 to 19 and rows 0
    // to 29.
    void Draw(eng::DrawList& out) override {
        out.clearColor = {1, 0, 0, 1};
        AddRect(out, eng::kNoTexture, {0, 0, out.width / 2.0f, out.height / 2.0f}, eng::Color::White());
    }
};

// Works on a converted copy that is freed on return; the caller keeps its surface unchanged.
Rgba PngPixel(SDL_Surface& png, int x, int y) {
    plat::sdl::Surface rgba(SDL_ConvertSurfaceFormat(&png, SDL_PIXELFORMAT_RGBA32, 0));
    const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

TEST(SdlPlatformTest, ScreenshotIsTheRuntimesLastFrameAtItsOutputSize) {
    TempFolder folder;
    eng::Runtime runtime;
    runtime.AddSystem(std::make_unique<QuarterQuad>());
    // The size has to be set before the frame runs, since the screenshot shows that frame.
    runtime.SetOutputSize(40, 60);
    runtime.RunFrame(1.0 / 60);
    plat::SdlPlatform platform(runtime);

    const std::string file = (folder.path() / "shot.png").string();
    ASSERT_TRUE(platform.CaptureScreenshot(file));
    plat::sdl::Surface png(IMG_Load(file.c_str()));
    ASSERT_TRUE(png) << SDL_GetError();
    EXPECT_EQ(png->w, 40);
    EXPECT_EQ(png->h, 60);
    EXPECT_TRUE(Near(PngPixel(*png, 5, 5), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(PngPixel(*png, 30, 50), {255, 0, 0, 255}));
}

TEST(SdlPlatformTest, ScreenshotBeforeAnyFrameIsAnError) {
    eng::Log::Drain();
    eng::Runtime runtime;
    TempFolder folder;
    EXPECT_FALSE(plat::SdlPlatform(runtime).CaptureScreenshot((folder.path() / "shot.png").string()));
    EXPECT_EQ(eng::Log::Drain().size(), 1u);
}

TEST(SdlDataDirTest, IsAFolderOfTheGamesOwnInTheUsersDataFolder) {
    TempFolder home;
    // Points the lookup at a temporary folder, so the test leaves the real user's data alone.
    ScopedEnv dataHome("XDG_DATA_HOME", home.path().c_str());

    const std::optional<std::filesystem::path> folder = plat::DefaultDataDir();
    ASSERT_TRUE(folder);
    EXPECT_TRUE(std::filesystem::is_directory(*folder));
    // Both paths are resolved first, because the temp folder may be reached through a symbolic
    // link and the plain texts could then differ.
    EXPECT_EQ(std::filesystem::canonical(*folder).parent_path(), std::filesystem::canonical(home.path()));
}

}  // namespace
