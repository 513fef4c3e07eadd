/*
 * Checks what a renderer that lives across frames must get right: keeping its uploaded textures in
 * step with the store, and reporting bad commands without flooding the log. The fixture draws into
 * a tiny memory surface through SDL's software renderer and copies the pixels out after each
 * frame. Since the drawer is the same object throughout a test, drawing twice shows whether it
 * noticed a change or repeated a message.
 */
#include "platform/sdl/SdlRenderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "CaseNames.h"
#include "engine/services/Log.h"
#include "platform/SdlTestSupport.h"
#include "platform/sdl/SdlHandles.h"

namespace {
using namespace sdltest;
using ::testing::HasSubstr;

const eng::Color kBlue{0, 0, 1, 1};

// One SdlRenderer kept across frames, as the window keeps it, drawing into a
// surface through SDL's software renderer.
class SdlRendererTest : public ::testing::Test {
protected:
    static constexpr int kSize = 4;

    void SetUp() override { eng::Log::Drain(); }

    eng::Bitmap Draw(const eng::DrawList& list) {
        drawer.Render(list);
        // SDL queues its drawing commands, so without the flush the surface could still show older
        // pixels when it is copied.
        SDL_RenderFlush(renderer.get());
        eng::Bitmap out(kSize, kSize);
        // Copies row by row, because the surface's pitch need not equal the bitmap's row length.
        for (int y = 0; y < kSize; ++y)
            std::memcpy(out.at(0, y), static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch, kSize * 4);
        return out;
    }

    // A frame showing the texture over the whole target.
    eng::DrawList Showing(eng::TextureId texture) {
        eng::DrawList list = Frame(kSize, kSize, kBlue);
        AddRect(list, texture, {0, 0, kSize, kSize}, eng::Color::White());
        return list;
    }

    // The order of these members matters: the renderer needs the surface and the drawer needs both
    // the renderer and the store. On destruction the drawer goes first and the surface outlives
    // the renderer that draws into it.
    eng::TextureStore store;
    plat::sdl::Surface surface{SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32)};
    plat::sdl::Renderer renderer{SDL_CreateSoftwareRenderer(surface.get())};
    plat::SdlRenderer drawer{renderer.get(), store};
};

struct ChangeCase {
    const char* name;
    std::function<void(eng::TextureStore&, eng::TextureId)> change;  // turns the red texture green
};

class SdlRendererUploadTest : public SdlRendererTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(SdlRendererUploadTest, UploadsAgainWhenTheTexturesVersionMovesOn) {
    const eng::TextureId texture = store.Add(Filled(2, 2, {255, 0, 0, 255}));
    // This first draw makes the renderer take up the red pixels. Without it the second draw would
    // be a first upload and would prove nothing about noticing a change.
    ASSERT_TRUE(Near(PixelAt(Draw(Showing(texture)), 1, 1), {255, 0, 0, 255}));

    GetParam().change(store, texture);
    EXPECT_TRUE(Near(PixelAt(Draw(Showing(texture)), 1, 1), {0, 255, 0, 255}));
    EXPECT_TRUE(eng::Log::Drain().empty());
}

// The length of 4 is given outright, because the pixel starts with a zero byte and would end at
// once as a C string.
void PaintGreen(eng::Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) std::memcpy(bitmap.at(x, y), "\x00\xff\x00\xff", 4);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SdlRendererUploadTest,
    ::testing::Values(
        ChangeCase{"ReplacedSameSize",
                   [](eng::TextureStore& s, eng::TextureId id) { s.Replace(id, Filled(2, 2, {0, 255, 0, 255})); }},
        ChangeCase{"ReplacedLarger",
                   [](eng::TextureStore& s, eng::TextureId id) { s.Replace(id, Filled(8, 8, {0, 255, 0, 255})); }},
        ChangeCase{"EditedInPlace",
                   [](eng::TextureStore& s, eng::TextureId id) {
                       // The pixels are written straight into the stored bitmap, so the store has
                       // to be told afterwards that its texture changed.
                       PaintGreen(*s.Find(id));
                       s.MarkChanged(id);
                   }}),
    CaseNames<ChangeCase>(&ChangeCase::name));

TEST_F(SdlRendererTest, TextureWithoutPixelsIsSkippedAndReportedOncePerVersion) {
    const eng::TextureId removed = store.Add(Filled(2, 2, {255, 0, 0, 255}));
    // Drawn once while it still exists, so that the removal has to beat a texture the renderer has
    // already used.
    Draw(Showing(removed));
    store.Remove(removed);
    const eng::TextureId emptied = store.Add(Filled(2, 2, {255, 0, 0, 255}));
    store.Replace(emptied, eng::Bitmap{});
    const eng::TextureId neverAdded = 99;

    eng::DrawList list = Frame(kSize, kSize, kBlue);
    for (eng::TextureId id : {removed, emptied, neverAdded}) AddRect(list, id, {0, 0, kSize, kSize}, eng::Color::White());
    // A valid command after the three bad ones shows that skipping a texture does not end the
    // frame.
    AddRect(list, eng::kNoTexture, {0, 0, 1, 1}, {1, 1, 0, 1});
    eng::Bitmap frame;
    // Three frames with three bad textures make nine skipped draws but only three log entries, one
    // for each texture.
    for (int i = 0; i < 3; ++i) frame = Draw(list);

    EXPECT_TRUE(Near(PixelAt(frame, 2, 2), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 0, 0), {255, 255, 0, 255}));  // the rest of the list still draws
    const auto log = eng::Log::Drain();
    ASSERT_EQ(log.size(), 3u);
    // Entries come in drawing order: the removed texture first, the id that was never added last.
    EXPECT_THAT(log[0].text, HasSubstr("texture " + std::to_string(removed)));
    EXPECT_THAT(log[2].text, HasSubstr("texture 99"));
}

TEST_F(SdlRendererTest, CommandPastTheIndicesIsReportedOnceAndTheRestDrawn) {
    eng::DrawList list = Frame(kSize, kSize, kBlue);
    AddRect(list, eng::kNoTexture, {0, 0, 1, 1}, {1, 1, 0, 1});
    // Asks for 6 indices starting at 100, far past what the two small quads put in the list.
    list.commands.push_back({eng::kNoTexture, {}, 100, 6});
    AddRect(list, store.Add(Filled(1, 1, {0, 255, 0, 255})), {2, 2, 2, 2}, eng::Color::White());

    eng::Bitmap frame;
    // The second frame repeats the bad command and must not add a second error.
    for (int i = 0; i < 2; ++i) frame = Draw(list);
    EXPECT_TRUE(Near(PixelAt(frame, 0, 0), {255, 255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 3, 3), {0, 255, 0, 255}));
    const auto log = eng::Log::Drain();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].level, eng::Log::Level::Error);
}

}  // namespace
