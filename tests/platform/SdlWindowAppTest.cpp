/*
 * Covers the window program from its parts to a whole run. Frame pacing is tested with made-up
 * clock readings, so no test has to wait, and the window size as plain arithmetic on display
 * sizes. The last test opens a window on SDL's dummy video driver, queues a key press, and lets a
 * scripted frame system record what each frame saw and ask for the close. The pacer expects
 * BeginFrame and SecondsToSleep to take turns, one pair a frame.
 */
#include "platform/sdl/SdlWindowApp.h"

#include <gtest/gtest.h>

#include <vector>

#include "CaseNames.h"
#include "engine/input/Input.h"
#include "platform/SdlTestSupport.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/WindowSize.h"

namespace {
using plat::FramePacer;
using plat::WindowSize;

constexpr double kPeriod = 1.0 / 60;

TEST(SdlFramePacerTest, SleepsOutTheRestOfEachFrame) {
    FramePacer pacer;
    // The first frame has no earlier one to measure from, so it advances by one full period.
    EXPECT_DOUBLE_EQ(pacer.BeginFrame(10.0), kPeriod);
    // The frame is due to end one period after 10.0, and 4 ms of that have passed, which leaves
    // about 12.7 ms.
    EXPECT_NEAR(pacer.SecondsToSleep(10.004), kPeriod - 0.004, 1e-9);

    EXPECT_NEAR(pacer.BeginFrame(10.0 + kPeriod), kPeriod, 1e-9);
    EXPECT_NEAR(pacer.SecondsToSleep(10.0 + kPeriod + 0.010), kPeriod - 0.010, 1e-9);
}

TEST(SdlFramePacerTest, SlightlyLateFrameIsMadeUpByTheNext) {
    FramePacer pacer;
    pacer.BeginFrame(0);
    EXPECT_EQ(pacer.SecondsToSleep(kPeriod + 0.005), 0);  // 5 ms late: no sleep
    pacer.BeginFrame(kPeriod + 0.005);
    // The beat still counts from 0, so this frame ends at two periods: 2 * kPeriod - (kPeriod +
    // 0.006) is kPeriod - 0.006. Counting from the late start would carry the delay on for good.
    EXPECT_NEAR(pacer.SecondsToSleep(kPeriod + 0.006), kPeriod - 0.006, 1e-9);  // back on the beat
}

TEST(SdlFramePacerTest, StallAdvancesTheGameAtMostATenthAndDoesNotRushAfterwards) {
    FramePacer pacer;
    pacer.BeginFrame(0);
    pacer.SecondsToSleep(0.001);
    EXPECT_DOUBLE_EQ(pacer.BeginFrame(2.0), FramePacer::kMaxFrameSeconds);  // the window was dragged for 2 s
    EXPECT_EQ(pacer.SecondsToSleep(2.001), 0);
    pacer.BeginFrame(2.001);
    // After the stall the beat starts anew at 2.001. Keeping the old one would leave about 120
    // frames overdue, all run without any sleep.
    EXPECT_NEAR(pacer.SecondsToSleep(2.002), kPeriod - 0.001, 1e-9);  // a whole frame again, not a burst
}

struct DisplayCase {
    int usableWidth, usableHeight;
    WindowSize expected;
};

class SdlWindowSizeTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(SdlWindowSizeTest, FitsThePortraitWindowKeepingItsAspect) {
    const DisplayCase& c = GetParam();
    EXPECT_EQ(plat::FitWindowToDisplay(c.usableWidth, c.usableHeight), c.expected);
}

// The window keeps 720 to 1280: a height of 1000 gives 562.5, rounded to 563, and a width of 360
// gives 640. With no usable area the result is a tenth of the full size, so a window never gets a
// zero side.
INSTANTIATE_TEST_SUITE_P(Displays, SdlWindowSizeTest,
                         ::testing::Values(DisplayCase{2560, 1600, {720, 1280}},  // room enough: never enlarged
                                           DisplayCase{1920, 1040, {563, 1000}},  // height decides
                                           DisplayCase{360, 2000, {360, 640}},    // width decides
                                           DisplayCase{0, 0, {72, 128}}),
                         CaseNames<DisplayCase>([](const DisplayCase& c) { return std::to_string(c.usableWidth) + "x" + std::to_string(c.usableHeight); }));        // a display with no area

// A frame system that records what each frame saw and closes the window on a given frame.
class ScriptedFrames : public eng::FrameSystem {
public:
    explicit ScriptedFrames(int closeOnFrame) : closeOnFrame_(closeOnFrame) {}
    // The key is recorded before the count is compared, so frames count from 1. The quit event is
    // posted inside the closing frame, which still gets drawn.
    void BeforeUpdate() override {
        keyG.push_back(eng::Input::GetKeyDown(eng::Key::G));
        if (static_cast<int>(keyG.size()) == closeOnFrame_) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    }
    void Draw(eng::DrawList& out) override { outputSizes.push_back({out.width, out.height}); }

    std::vector<bool> keyG;
    std::vector<WindowSize> outputSizes;

private:
    int closeOnFrame_;
};

TEST(SdlWindowAppTest, RunsFramesWithInputAndOutputSizeUntilTheWindowCloses) {
    // Has to be in place before Open, because SDL picks its video driver when it starts.
    sdltest::ScopedEnv noDisplay("SDL_VIDEODRIVER", "dummy");
    eng::Runtime runtime;  // first, as the program makes it: the window draws from its textures
    auto app = plat::SdlWindowApp::Open("Table Test");
    ASSERT_NE(app, nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(app->window()), "Table Test");  // the program names its window
    EXPECT_TRUE(SDL_GetWindowFlags(app->window()) & SDL_WINDOW_RESIZABLE);
    int width = 0, height = 0;
    SDL_GetWindowSize(app->window(), &width, &height);
    // The size depends on the display and is rounded to whole units, so the test checks the ratio,
    // about 1.778, and not fixed numbers.
    EXPECT_NEAR(static_cast<double>(height) / width, 1280.0 / 720, 0.01);

    auto frames = std::make_unique<ScriptedFrames>(3);
    // The reference is taken before the pointer moves into the runtime. It stays good for the
    // later checks because the runtime lives to the end of the test.
    ScriptedFrames& seen = *frames;
    runtime.AddSystem(std::move(frames));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_g;
    // Queued before Run, so the press is waiting when the first frame collects its events.
    SDL_PushEvent(&key);

    app->Run(runtime);

    EXPECT_EQ(seen.keyG, (std::vector<bool>{true, false, false}));  // down in the first frame only
    // Three sizes mean that the frame which asked to close was drawn too and that no fourth one
    // followed.
    ASSERT_EQ(seen.outputSizes.size(), 3u);
    EXPECT_EQ(seen.outputSizes[0], (WindowSize{width, height}));
}

}  // namespace
