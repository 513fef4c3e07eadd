/*
 * Opens the game's window with the best renderer it can get and runs the frame loop in it. Each
 * Step pumps SDL's events into the input, then runs the runtime for the time the pacer gives and
 * draws its list. Drawing and presenting happen only when the list's fingerprint differs from the
 * one on screen or an event has marked the screen as lost. Run repeats Step and sleeps between
 * frames until a close event ends it.
 */
#include "platform/sdl/SdlWindowApp.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/render/DrawListFingerprint.h"
#include "engine/render/Viewport.h"
#include "engine/services/Log.h"
#include "platform/sdl/WindowSize.h"

namespace plat {
namespace {
// Without usable bounds for display 0, the reference size is used unshrunk.
WindowSize InitialSize() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return {static_cast<int>(eng::Viewport::kReferenceWidth), static_cast<int>(eng::Viewport::kReferenceHeight)};
    return FitWindowToDisplay(usable.w, usable.h);
}

sdl::Window OpenGameWindow(const std::string& title) {
    const WindowSize size = InitialSize();
    return sdl::Window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        size.width, size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
}

// Multisampling smooths the edges of rotated cards on GPU renderers.
void RequestMultisampling(bool on) {
    constexpr int kSamples = 4;
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, on ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, on ? kSamples : 0);
}

// True when the OpenGL behind the renderer rasterizes on the CPU (Mesa's
// llvmpipe or softpipe): multisampling there costs a core for every moving frame.
bool RendersOnCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // The prefix test also takes in names such as opengles2; other backends count as not on the
    // CPU. The glGetString call below needs a current GL context, which creating the renderer has
    // provided.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).rfind("opengl", 0) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    auto glGetString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = glGetString ? glGetString(kGlRenderer) : nullptr;
    const std::string_view text = name ? reinterpret_cast<const char*>(name) : "";
    return text.find("llvmpipe") != text.npos || text.find("softpipe") != text.npos;
}

// Best first: a multisampled GPU renderer, then any with vsync, then any at all.
// A display that cannot multisample, or only in software, gets plain edges.
std::pair<sdl::Window, sdl::Renderer> OpenWindowAndRenderer(const std::string& title) {
    struct Attempt {
        bool multisample;
        Uint32 flags;
    };
    constexpr Attempt kAttempts[] = {{true, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC},
                                     {false, SDL_RENDERER_PRESENTVSYNC},
                                     {false, 0}};
    for (const Attempt& attempt : kAttempts) {
        // The GL attributes only affect windows created afterwards, so each attempt sets them and
        // opens a fresh window.
        RequestMultisampling(attempt.multisample);
        sdl::Window window = OpenGameWindow(title);
        sdl::Renderer renderer(window ? SDL_CreateRenderer(window.get(), -1, attempt.flags) : nullptr);
        // Moving on destroys the renderer before its window, the reverse of the order they are
        // declared in.
        if (renderer && attempt.multisample && RendersOnCpu(renderer.get())) continue;
        if (renderer) return {std::move(window), std::move(renderer)};
    }
    return {};
}

// The counter's zero point is arbitrary, so only the difference between two readings means
// anything.
double SecondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}
}  // namespace

std::unique_ptr<SdlWindowApp> SdlWindowApp::Open(const std::string& title) {
    auto video = std::make_unique<SdlSubsystem>(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!video->open()) {
        eng::Log::Error(std::string("Window: no video: ") + SDL_GetError());
        return nullptr;
    }
    // When every attempt fails both are null, and video closes again on return.
    auto [window, renderer] = OpenWindowAndRenderer(title);
    if (!renderer) {
        eng::Log::Error(std::string("Window: cannot open the game's window: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlWindowApp>(new SdlWindowApp(std::move(video), std::move(window), std::move(renderer)));
}

// drawer_ must be built from the member renderer_, since the parameter is empty once moved from;
// this relies on renderer_ being declared before drawer_.
SdlWindowApp::SdlWindowApp(std::unique_ptr<SdlSubsystem> video, sdl::Window window, sdl::Renderer renderer)
    : video_(std::move(video)),
      window_(std::move(window)),
      renderer_(std::move(renderer)),
      drawer_(renderer_.get(), eng::TextureStore::Get()) {}

// The members' order already tears down textures, renderer, window, then video.
SdlWindowApp::~SdlWindowApp() = default;

bool SdlWindowApp::Step(eng::Runtime& runtime) {
    if (!PumpEvents()) return false;
    RunFrame(runtime, pacer_.BeginFrame(SecondsNow()));
    return true;
}

void SdlWindowApp::Run(eng::Runtime& runtime) {
    while (Step(runtime)) SleepOutFrame();
}

bool SdlWindowApp::PumpEvents() {
    int windowWidth = 0, windowHeight = 0, pixelWidth = 0, pixelHeight = 0;
    // The sizes are passed on before the events so that pointer positions are converted with the
    // current window.
    SDL_GetWindowSize(window_.get(), &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(renderer_.get(), &pixelWidth, &pixelHeight);
    input_.SetWindowSize(windowWidth, windowHeight, pixelWidth, pixelHeight);

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        const bool closed = event.type == SDL_QUIT ||
                            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
        // Events queued behind the close are left unread.
        if (closed) return false;
        NoteScreenLost(event);
        input_.Handle(event);
    }
    return true;
}

void SdlWindowApp::RunFrame(eng::Runtime& runtime, double seconds) {
    // The size is read again because it may have changed since PumpEvents asked, and it must be
    // set before the runtime builds its draw list.
    int pixelWidth = 0, pixelHeight = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &pixelWidth, &pixelHeight);
    runtime.SetOutputSize(pixelWidth, pixelHeight);
    runtime.RunFrame(seconds);
    const std::uint64_t fingerprint = eng::DrawListFingerprint(runtime.drawList(), eng::TextureStore::Get());
    // Skipping the present also skips its vsync wait, leaving the pace to SleepOutFrame.
    // screenLost_ starts true, so the first frame is drawn whatever its fingerprint.
    if (fingerprint == shownFingerprint_ && !screenLost_) return;
    drawer_.Render(runtime.drawList());
    SDL_RenderPresent(renderer_.get());
    shownFingerprint_ = fingerprint;
    screenLost_ = false;
}

// After these the window's contents are gone or stale and must be drawn again.
void SdlWindowApp::NoteScreenLost(const SDL_Event& event) {
    const bool windowChanged = event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                                                 event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                                                 event.window.event == SDL_WINDOWEVENT_RESTORED ||
                                                                 event.window.event == SDL_WINDOWEVENT_SHOWN);
    // The flag stays set until RunFrame presents, so several such events cost one redraw.
    if (windowChanged || event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET)
        screenLost_ = true;
}

// SDL_Delay sleeps whole milliseconds; sleeping a little short keeps the pace without spinning.
void SdlWindowApp::SleepOutFrame() {
    const double seconds = pacer_.SecondsToSleep(SecondsNow());
    // With 0.0105 s left this sleeps 10 ms. The check keeps a negative value out of the unsigned
    // cast.
    if (seconds > 0) SDL_Delay(static_cast<Uint32>(seconds * 1000));
}

}  // namespace plat
