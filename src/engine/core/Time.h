#pragma once
#include <cstdint>

namespace eng {

// Frame time as the game sees it. deltaTime is scaled by timeScale; while
// fixed ticks run it reads the fixed step.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;

    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();          // scaled seconds since the runtime began
    static std::int64_t frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);  // never below 0
    static float fixedDeltaTime() { return kFixedDeltaTime; }
};

}  // namespace eng
