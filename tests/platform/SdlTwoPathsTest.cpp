// The window and the headless capture draw one picture: each case is drawn
// through the window's own renderer (an OpenGL renderer on SDL's offscreen
// video driver, chosen as the game's window chooses it) and through the
// headless capture, and both must show the colours the UI asked for. Every
// drawing feature gets a case here.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

#include "CaseNames.h"
#include "engine/TestFonts.h"
#include "engine/UiTestFixture.h"
#include "engine/render/Fonts.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "platform/SdlTestSupport.h"
#include "platform/sdl/OffscreenCapture.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindowApp.h"

namespace {
using namespace sdltest;
using eng::Color;
using eng::Vec2;

// Under the sanitizers the window gets SDL's software renderer instead: the GL
// driver unloads modules whose leftovers the leak checker cannot attribute.
#if defined(__SANITIZE_ADDRESS__)
constexpr const char* kVideoDriver = "dummy";
#else
constexpr const char* kVideoDriver = "offscreen";
#endif
constexpr int kWidth = 360, kHeight = 640;  // half the canvas each way
constexpr float kPixelsPerUnit = 0.5f;

// A point of the picture, in canvas units from its centre (y up), and the colour it must show.
struct Probe {
    Vec2 at;
    Rgba expected;
};

struct PathCase {
    const char* name;
    std::function<void(eng::SceneObject& canvas)> build;
    std::vector<Probe> probes;
};

const Rgba kWhite{255, 255, 255, 255};
const Rgba kHalfBlack{128, 128, 128, 255};

eng::Image& Box(eng::SceneObject& parent, const char* name, Vec2 size, Color color, Vec2 at = {}) {
    return eng::ui::NewImage(parent, name, {.at = at, .size = size}, {.color = color});
}

void UntexturedHalfAlpha(eng::SceneObject& canvas) { Box(canvas, "dimmer", {400, 400}, {0, 0, 0, 0.5f}); }

void TexturedHalfAlpha(eng::SceneObject& canvas) {
    eng::SpriteLibrary::Get().Add("twoPathsRed", Filled(8, 8, {255, 0, 0, 255}));
    Box(canvas, "plate", {400, 400}, {1, 1, 1, 0.5f}).SetSprite(std::string("twoPathsRed"));
}

void TextPlate(eng::SceneObject& canvas) {
    test_fonts::Load();
    eng::SpriteLibrary::Get().Add("twoPathsPlate", Filled(16, 16, {0, 0, 128, 255}), 4, 4, 4, 4);
    eng::Image& plate = Box(canvas, "plate", {500, 160}, {1, 1, 1, 0.5f});
    plate.SetSprite(std::string("twoPathsPlate"));
    eng::ui::NewText(plate.gameObject(), "txtTitle", "PAYS 2,500", {.size = {480, 120}}, {.size = 80});
}

void ClippedHalfAlpha(eng::SceneObject& canvas) {
    eng::SceneObject& window = eng::ui::NewObject(canvas, "window", {.size = {200, 200}});
    window.AddComponent<eng::RectMask>();
    Box(window, "dimmer", {600, 600}, {0, 0, 0, 0.5f});
}

void TurnedHalfAlpha(eng::SceneObject& canvas) {
    Box(canvas, "dimmer", {300, 300}, {0, 0, 0, 0.5f}).gameObject().SetLocalRotation(45);
}

class SdlTwoPathsTest : public BasicUiFixture<::testing::TestWithParam<PathCase>> {
protected:
    static void SetUpTestSuite() {
        // The program makes its Runtime before its window, and so does this suite.
        runtimeFirst_ = new eng::Runtime;
        offscreen_ = new ScopedEnv("SDL_VIDEODRIVER", kVideoDriver);
        window_ = plat::SdlWindowApp::Open("Two Paths").release();
    }
    static void TearDownTestSuite() {
        delete window_;
        delete offscreen_;
        delete runtimeFirst_;
    }

    void SetUp() override {
        BasicUiFixture::SetUp();
        ASSERT_NE(window_, nullptr) << "no OpenGL window on SDL's offscreen driver (Mesa's EGL missing?)";
        SDL_SetWindowSize(window_->window(), kWidth, kHeight);
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(SDL_GetRenderer(window_->window()), &width, &height);
        ASSERT_EQ(width, kWidth);
        ASSERT_EQ(height, kHeight);
        runtime.SetOutputSize(kWidth, kHeight);
    }

    eng::DrawList Build(const PathCase& c) {
        eng::SceneObject& canvas = eng::ui::NewCanvas(scene(), "Canvas", 0, Color::White());
        c.build(canvas);
        Frames(1);
        return drawList();
    }

    static eng::Bitmap InTheWindow(const eng::DrawList& list) {
        SDL_Renderer* renderer = SDL_GetRenderer(window_->window());
        plat::SdlRenderer drawer(renderer, eng::TextureStore::Get());
        drawer.Render(list);
        eng::Bitmap out(list.width, list.height);
        EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), out.width * 4), 0)
            << SDL_GetError();
        return out;
    }

    static eng::Bitmap Headless(const eng::DrawList& list) {
        std::optional<eng::Bitmap> frame = plat::OffscreenCapture::Render(list);
        EXPECT_TRUE(frame.has_value());
        return frame ? std::move(*frame) : eng::Bitmap(list.width, list.height);
    }

    static Rgba At(const eng::Bitmap& picture, Vec2 canvasPoint) {
        return PixelAt(picture, static_cast<int>(kWidth / 2 + canvasPoint.x * kPixelsPerUnit),
                       static_cast<int>(kHeight / 2 - canvasPoint.y * kPixelsPerUnit));
    }

    // Mean difference of the colour channels over the whole picture: edges
    // are smoothed differently by the two paths, a fill of the wrong colour is not.
    static double MeanDifference(const eng::Bitmap& a, const eng::Bitmap& b) {
        double sum = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
                for (int c = 0; c < 3; ++c) sum += std::abs(a.at(x, y)[c] - b.at(x, y)[c]);
        return sum / (3.0 * a.width * a.height);
    }

    static inline eng::Runtime* runtimeFirst_ = nullptr;
    static inline ScopedEnv* offscreen_ = nullptr;
    static inline plat::SdlWindowApp* window_ = nullptr;
};

TEST_P(SdlTwoPathsTest, WindowAndCaptureShowTheSameBlendedColours) {
    const PathCase& c = GetParam();
    const eng::DrawList list = Build(c);
    const eng::Bitmap window = InTheWindow(list), capture = Headless(list);

    for (const Probe& probe : c.probes) {
        EXPECT_TRUE(Near(At(window, probe.at), probe.expected, 3)) << "window at " << probe.at.x << "," << probe.at.y;
        EXPECT_TRUE(Near(At(capture, probe.at), probe.expected, 3)) << "capture at " << probe.at.x << "," << probe.at.y;
    }
    EXPECT_LT(MeanDifference(window, capture), 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SdlTwoPathsTest,
    ::testing::Values(
        PathCase{"UntexturedQuadAtHalfAlpha", UntexturedHalfAlpha, {{{0, 0}, kHalfBlack}, {{300, 0}, kWhite}}},
        PathCase{"TexturedQuadAtHalfAlpha", TexturedHalfAlpha, {{{0, 0}, {255, 128, 128, 255}}, {{0, 300}, kWhite}}},
        PathCase{"TextPlate", TextPlate, {{{-240, 70}, {128, 128, 192, 255}}, {{0, 120}, kWhite}}},
        PathCase{"ClippedQuad", ClippedHalfAlpha, {{{90, 90}, kHalfBlack}, {{120, 0}, kWhite}, {{0, -250}, kWhite}}},
        PathCase{"TurnedQuad", TurnedHalfAlpha, {{{0, 0}, kHalfBlack}, {{0, 200}, kHalfBlack}, {{150, 150}, kWhite}}}),
    CaseNames<PathCase>(&PathCase::name));

}  // namespace
