#pragma once
#include <functional>

namespace plat::web {

// Hands the page's animation frames to step, one call a frame, until step
// answers false. Returns at once: the browser owns the loop, so whatever step
// uses must outlive this call.
void RunMainLoop(std::function<bool()> step);

}  // namespace plat::web
