/*
 * Renders small draw lists to bitmaps without a window and checks single pixels, mostly within a
 * tolerance of two steps a channel. Each test fills the fixture's texture store, builds a list
 * with the shared frame and rect helpers, and passes both to OffscreenCapture, which returns a
 * bitmap or writes a PNG. The cases fix the rules of drawing: straight alpha blending, linear
 * filtering, smoothed edges, command order and clipping by pixel centre. Failures are judged by
 * the false or empty result together with exactly one error in the log, which is drained before
 * each test.
 */
#include "platform/sdl/OffscreenCapture.h"

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "CaseNames.h"
#include "engine/services/Log.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/SdlTestSupport.h"

namespace {
using namespace sdltest;
using plat::OffscreenCapture;
using ::testing::HasSubstr;

const eng::Color kBlue{0, 0, 1, 1};
const eng::Color kRed{1, 0, 0, 1};

class SdlOffscreenTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Log::Drain(); }

    // A failed render is recorded without ending the test, and an empty bitmap stands in for the
    // frame, because a helper that returns a value cannot use the fatal assertions.
    eng::Bitmap Render(const eng::DrawList& list) {
        std::optional<eng::Bitmap> frame = OffscreenCapture::Render(list, store);
        EXPECT_TRUE(frame.has_value());
        return frame ? std::move(*frame) : eng::Bitmap{};
    }

    eng::TextureStore store;
};

TEST_F(SdlOffscreenTest, UntexturedQuadCoversItsRectOverTheClearColour) {
    eng::DrawList list = Frame(8, 6, kBlue);
    // The rect starts at (2, 1) and is 4 by 3, so it covers columns 2 to 5 and rows 1 to 3.
    AddRect(list, eng::kNoTexture, {2, 1, 4, 3}, {0, 1, 0, 0.5f});

    const eng::Bitmap frame = Render(list);
    ASSERT_EQ(frame.width, 8);
    ASSERT_EQ(frame.height, 6);
    EXPECT_TRUE(Near(PixelAt(frame, 2, 1), {0, 128, 127, 255}));  // half green over blue
    EXPECT_TRUE(Near(PixelAt(frame, 5, 3), {0, 128, 127, 255}));
    // One pixel just outside each side, left, right, above and below, and then the far corner.
    for (auto [x, y] : {std::pair{1, 1}, {6, 1}, {2, 0}, {2, 4}, {7, 5}})
        EXPECT_TRUE(Near(PixelAt(frame, x, y), {0, 0, 255, 255})) << "at " << x << "," << y;
}

TEST_F(SdlOffscreenTest, TexturedQuadBlendsStraightAlphaTintedByItsVertexColour) {
    // The colour stays at 255 beside an alpha of 128: the store takes pixels that are not
    // multiplied by their alpha.
    const eng::TextureId halfWhite = store.Add(Filled(2, 2, {255, 255, 255, 128}));
    const eng::TextureId opaqueGrey = store.Add(Filled(2, 2, {200, 200, 200, 255}));
    eng::DrawList list = Frame(8, 4, kBlue);
    AddRect(list, halfWhite, {0, 0, 4, 4}, kRed);
    AddRect(list, opaqueGrey, {4, 0, 4, 4}, {1, 1, 1, 0.25f});

    const eng::Bitmap frame = Render(list);
    // The tint turns white into red, and an alpha of 128 / 255 leaves about half: red 128 over
    // blue 127.
    EXPECT_TRUE(Near(PixelAt(frame, 1, 1), {128, 0, 127, 255}));
    // An opaque texture still fades by its vertex alpha: 200 * 0.25 = 50, and blue adds 255 * 0.75
    // = 191 to make 241.
    EXPECT_TRUE(Near(PixelAt(frame, 6, 2), {50, 50, 241, 255}));
}

TEST_F(SdlOffscreenTest, StretchedTextureIsFilteredLinearly) {
    eng::Bitmap blackToWhite = Filled(2, 1, {0, 0, 0, 255});
    // Turns the right texel white by its three colour bytes; its alpha is 255 already.
    std::fill_n(blackToWhite.at(1, 0), 3, 255);
    const eng::TextureId ramp = store.Add(std::move(blackToWhite));
    eng::DrawList list = Frame(8, 1, kBlue);
    AddRect(list, ramp, {0, 0, 8, 1}, eng::Color::White());

    const eng::Bitmap frame = Render(list);
    // Two texels stretch over eight pixels. The centre of column 3 lies 0.375 of the way from the
    // black texel's centre to the white one's, so red is near 96; columns 2 and 5 come to about 32
    // and 223.
    const int middle = PixelAt(frame, 3, 0).r;
    EXPECT_GT(middle, 40);  // nearest sampling would give 0 or 255
    EXPECT_LT(middle, 215);
    EXPECT_LT(PixelAt(frame, 2, 0).r, middle);
    EXPECT_LT(middle, PixelAt(frame, 5, 0).r);
}

TEST_F(SdlOffscreenTest, SlantedEdgesAreSmoothedWithoutDarkeningOverTransparency) {
    eng::DrawList list = Frame(8, 8, eng::Color::Clear());
    // The first two numbers of a corner are its position and the last four an opaque white. The
    // long edge runs from (8, 0) to (0, 8).
    const eng::DrawVertex corners[3] = {{0, 0, 0, 0, 255, 255, 255, 255},
                                        {8, 0, 0, 0, 255, 255, 255, 255},
                                        {0, 8, 0, 0, 255, 255, 255, 255}};
    const std::uint32_t triangle[3] = {0, 1, 2};
    list.AddTriangles(eng::kNoTexture, {}, corners, 3, triangle, 3);

    const eng::Bitmap frame = Render(list);
    const Rgba onTheEdge = PixelAt(frame, 3, 4);  // the diagonal halves this pixel
    EXPECT_GT(onTheEdge.a, 40);
    EXPECT_LT(onTheEdge.a, 215);
    // Coverage belongs in the alpha alone, which is why alpha is zeroed on both sides here. Mixing
    // the colour with the transparent black behind it would leave a grey near 128 and show as a
    // dark fringe.
    EXPECT_TRUE(Near({onTheEdge.r, onTheEdge.g, onTheEdge.b, 0}, {255, 255, 255, 0}));
    EXPECT_TRUE(Near(PixelAt(frame, 1, 1), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 6, 6), {0, 0, 0, 0}));
}

TEST_F(SdlOffscreenTest, LaterCommandsDrawOverEarlierOnes) {
    eng::DrawList list = Frame(4, 4, kBlue);
    AddRect(list, eng::kNoTexture, {0, 0, 4, 4}, kRed);
    // Has a texture where the quad below it has none, so the order must hold even when the texture
    // changes between commands.
    AddRect(list, store.Add(Filled(1, 1, {0, 255, 0, 255})), {0, 0, 2, 4}, eng::Color::White());

    const eng::Bitmap frame = Render(list);
    EXPECT_TRUE(Near(PixelAt(frame, 1, 1), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 3, 1), {255, 0, 0, 255}));
}

struct ClipCase {
    const char* name;
    eng::Rect clip;
    int firstColumn, endColumn;  // the red columns of an 8-wide quad; first == end: none
};

class SdlOffscreenClipTest : public SdlOffscreenTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(SdlOffscreenClipTest, DrawsOnlyThePixelsWhoseCentresLieInTheClip) {
    const ClipCase& c = GetParam();
    eng::DrawList list = Frame(8, 2, kBlue);
    AddRect(list, eng::kNoTexture, {0, 0, 8, 2}, kRed, c.clip);

    const eng::Bitmap frame = Render(list);
    for (int x = 0; x < 8; ++x) {
        const bool inside = x >= c.firstColumn && x < c.endColumn;
        EXPECT_TRUE(Near(PixelAt(frame, x, 1), inside ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 255}))
            << "column " << x;
    }
}

// Pixel centres lie at half steps. The fractional clip runs from 2.6 to 5.4 and takes in the
// centres 3.5 and 4.5, hence columns 3 and 4; the one from 3.1 to 3.4 holds no centre. A default
// rect means no clipping, while a clip with a width but no height hides everything, so the two
// must not be treated alike.
INSTANTIATE_TEST_SUITE_P(
    Clips, SdlOffscreenClipTest,
    ::testing::Values(ClipCase{"None", {}, 0, 8}, ClipCase{"LeftHalf", {0, 0, 4, 2}, 0, 4},
                      ClipCase{"Fractional", {2.6f, 0, 2.8f, 2}, 3, 5},
                      ClipCase{"WiderThanTheFrame", {-5, -5, 100, 100}, 0, 8},
                      ClipCase{"NoHeight", {2, 1, 4, 0}, 0, 0}, ClipCase{"UnderHalfAPixel", {3.1f, 0, 0.3f, 2}, 0, 0}),
    CaseNames<ClipCase>(&ClipCase::name));

TEST_F(SdlOffscreenTest, FrameWithoutSizeIsRefusedWithAnError) {
    EXPECT_FALSE(OffscreenCapture::Render(Frame(0, 10, kBlue), store));
    const auto log = eng::Log::Drain();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].level, eng::Log::Level::Error);
    // The message has to carry the refused size, width first.
    EXPECT_THAT(log[0].text, HasSubstr("0x10"));
}

TEST_F(SdlOffscreenTest, PngReadsBackAsTheRenderedPixels) {
    TempFolder folder;
    // The subfolder does not exist yet, so saving has to create it, and the file name has to
    // survive characters outside ASCII.
    const std::filesystem::path file = folder.path() / "KACHA" / "截图20261222.png";
    eng::DrawList list = Frame(6, 4, kBlue);
    AddRect(list, store.Add(Filled(1, 1, {255, 255, 0, 128})), {1, 1, 3, 2}, eng::Color::White());

    ASSERT_TRUE(OffscreenCapture::SavePng(list, file, store));
    plat::sdl::Surface loaded(IMG_Load(file.c_str()));
    ASSERT_TRUE(loaded) << SDL_GetError();
    // The loader may choose another pixel layout, so the image is converted to bytes in the order
    // R, G, B, A before it is compared.
    plat::sdl::Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_TRUE(rgba);
    ASSERT_EQ(rgba->w, 6);
    ASSERT_EQ(rgba->h, 4);

    const eng::Bitmap rendered = Render(list);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            // Rows are stepped by the pitch, because a surface may pad its rows beyond width * 4
            // bytes.
            const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
            // PNG is lossless, so the file has to match a second render of the same list exactly,
            // with a tolerance of 0.
            EXPECT_TRUE(Near({p[0], p[1], p[2], p[3]}, PixelAt(rendered, x, y), 0)) << "at " << x << "," << y;
        }
    EXPECT_TRUE(eng::Log::Drain().empty());
}

TEST_F(SdlOffscreenTest, UnwritablePngIsAnErrorNotACrash) {
    TempFolder folder;
    const std::filesystem::path notAFolder = folder.path() / "plain-file";
    std::ofstream(notAFolder) << "x";
    eng::DrawList list = Frame(4, 4, kBlue);

    // Two ways to fail: a parent that is a plain file and so cannot hold anything, and a path that
    // ends in a separator and names no file.
    for (const auto& file : {notAFolder / "shot.png", folder.path() / ""}) {
        EXPECT_FALSE(OffscreenCapture::SavePng(list, file, store)) << file;
        const auto log = eng::Log::Drain();
        ASSERT_EQ(log.size(), 1u) << file;
        EXPECT_EQ(log[0].level, eng::Log::Level::Error);
        EXPECT_THAT(log[0].text, HasSubstr("Screenshot"));
    }
}

}  // namespace
