#include "platform/web/WebMainLoop.h"

#include <emscripten.h>

#include <memory>
#include <utility>

namespace plat::web {
namespace {
// Each frame's CPU time in ms, kept in Module.vpFrameTimes (the last 20000) for
// the page's measurements; Module.vpFrames counts the frames run.
EM_JS(void, RecordFrameTime, (double milliseconds), {
    Module['vpFrames'] = (Module['vpFrames'] || 0) + 1;
    const times = Module['vpFrameTimes'] || (Module['vpFrameTimes'] = []);
    if (times.length >= 20000) times.splice(0, 10000);
    times.push(milliseconds);
});

void StepOnce(void* step) {
    const double start = emscripten_get_now();
    const bool goOn = (*static_cast<std::function<bool()>*>(step))();
    RecordFrameTime(emscripten_get_now() - start);
    if (!goOn) emscripten_cancel_main_loop();
}
}  // namespace

void RunMainLoop(std::function<bool()> step) {
    // The loop lives as long as the page, like the frames it is given.
    auto* kept = new std::function<bool()>(std::move(step));
    constexpr int kAnimationFrames = 0;  // the display's own pace
    emscripten_set_main_loop_arg(StepOnce, kept, kAnimationFrames, false);
}

}  // namespace plat::web
