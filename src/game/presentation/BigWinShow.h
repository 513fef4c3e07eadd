#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

// The motion of a big win's celebration: the rays behind the banner swell
// and ebb, the glow pulses, and coins rain down the screen while the win counts up.
// Coins falling when the rain stops finish their fall. It draws its own
// random numbers, so a celebration never changes the cards the game deals.
class BigWinShow : public eng::Component {
public:
    // Upright rays: SDL's software renderer, which takes the headless
    // captures, samples large turned textures wrongly, so they breathe instead of turning.
    static constexpr float kRaysSwell = 0.08f;
    static constexpr float kGlowPulsesPerSecond = 0.8f;
    static constexpr float kFallSecondsMin = 1.1f, kFallSecondsMax = 1.9f;

    eng::Ref<eng::Image> imgRays;
    eng::Ref<eng::Image> imgGlow;
    std::vector<eng::Ref<eng::Image>> coins;  // the pool the rain draws from, hidden when idle
    // The coins fall from above its top to below its bottom (the screen, as tall as it is).
    eng::Ref<eng::SceneObject> rainArea;
    float fallMargin = 60;  // canvas units above and below it
    float fallWidth = 720;

    // Starts `coinsAtOnce` coins falling, each one falling again until the rain stops after `seconds`.
    void Rain(int coinsAtOnce, float seconds);
    void StopRain();
    bool raining() const { return rainLeft_ > 0; }
    int coinsFalling() const;

    void Update() override;
    void OnDisable() override;

private:
    struct Fall {
        float x = 0, y = 0, speed = 0, drift = 0, spin = 0, phase = 0;
        bool falling = false;
    };
    void Drop(std::size_t coin, bool fromTheTop);
    void Move(std::size_t coin, float seconds);
    float Next(float low, float high);

    std::vector<Fall> falls_;
    int activeCoins_ = 0;
    float rainLeft_ = 0;
    float fallHeight_ = 0;  // the rain area's height and margins, taken as the rain starts
    float glowTime_ = 0;
    std::uint32_t seed_ = 0x9e3779b9u;
};
