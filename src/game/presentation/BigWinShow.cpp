/*
 * Animates a win celebration frame by frame, with the coins taken from a pool of images. Rain sets
 * a time limit and launches the first coins; Update then advances the pulse, the countdown and the
 * fall records, where falls_[i] holds the motion of coins[i]. A coin leaving the bottom starts
 * again while rain time remains, and is hidden otherwise. Disabling the object ends the rain at
 * once.
 */
#include "game/presentation/BigWinShow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {
constexpr float kTwoPi = 6.2831853f;
constexpr float kGlowLow = 0.55f, kGlowHigh = 1;
}  // namespace

// The records are sized to the pool before Drop indexes them. The request is clamped: 50 coins
// from a pool of 30 start 30, and a negative number starts none.
void BigWinShow::Rain(int coinsAtOnce, float seconds) {
    falls_.resize(coins.size());
    activeCoins_ = std::clamp(coinsAtOnce, 0, static_cast<int>(coins.size()));
    rainLeft_ = seconds;
    fallHeight_ = (rainArea ? rainArea->rectSize().y : 0) + 2 * fallMargin;
    for (std::size_t i = 0; i < static_cast<std::size_t>(activeCoins_); ++i) Drop(i, false);
}

void BigWinShow::StopRain() { rainLeft_ = 0; }

int BigWinShow::coinsFalling() const {
    return static_cast<int>(std::count_if(falls_.begin(), falls_.end(), [](const Fall& f) { return f.falling; }));
}

// A first drop starts anywhere above the screen, so the rain does not arrive as one row.
void BigWinShow::Drop(std::size_t coin, bool fromTheTop) {
    Fall& fall = falls_[coin];
    fall.falling = true;
    fall.x = Next(-fallWidth / 2, fallWidth / 2);
    fall.y = fallHeight_ / 2 + (fromTheTop ? Next(0, 60) : Next(0, fallHeight_ * 0.6f));
    // The full height takes 1.1 to 1.9 seconds on any screen: a height of 1400 gives about 737 to
    // 1273 units a second.
    fall.speed = fallHeight_ / Next(kFallSecondsMin, kFallSecondsMax);
    fall.drift = Next(-40, 40);
    fall.spin = Next(1.2f, 2.6f);
    fall.phase = Next(0, kTwoPi);
    if (coins[coin]) coins[coin]->gameObject().SetActive(true);
}

void BigWinShow::Move(std::size_t coin, float seconds) {
    Fall& fall = falls_[coin];
    if (!fall.falling || !coins[coin]) return;
    fall.y -= fall.speed * seconds;
    fall.x += fall.drift * seconds;
    fall.phase += fall.spin * kTwoPi * seconds;
    eng::SceneObject& object = coins[coin]->gameObject();
    if (fall.y < -fallHeight_ / 2) {
        if (raining() && static_cast<int>(coin) < activeCoins_) return Drop(coin, true);
        fall.falling = false;
        object.SetActive(false);
        return;
    }
    object.SetAnchoredPosition({fall.x, fall.y});
    // A coin turning over as it falls shows its face narrowing to an edge and back.
    object.SetLocalScale({std::max(0.08f, std::fabs(std::cos(fall.phase))), 1});
}

void BigWinShow::Update() {
    const float seconds = eng::Time::deltaTime();
    glowTime_ += seconds;
    // The wave runs from 0 to 1. The rays scale between 0.92 and 1.08 while the glow goes the
    // other way, at alpha 0.55 when they are largest.
    const float wave = 0.5f + 0.5f * std::sin(glowTime_ * kGlowPulsesPerSecond * kTwoPi);
    if (imgRays) imgRays->gameObject().SetLocalScale(1 + kRaysSwell * (2 * wave - 1));
    if (imgGlow) imgGlow->SetAlpha(kGlowLow + (kGlowHigh - kGlowLow) * (1 - wave));
    // Counted down before the coins move, so a coin leaving in the frame the rain ends is not
    // dropped again.
    rainLeft_ = std::max(0.0f, rainLeft_ - seconds);
    for (std::size_t i = 0; i < falls_.size(); ++i) Move(i, seconds);
}

void BigWinShow::OnDisable() {
    rainLeft_ = 0;
    for (Fall& fall : falls_) fall.falling = false;
    for (auto& coin : coins)
        if (coin) coin->gameObject().SetActive(false);
}

// A small generator of its own (xorshift): the game's random service deals the cards.
float BigWinShow::Next(float low, float high) {
    // The state must not be zero, since these shifts would keep it there; from a nonzero seed they
    // never reach it.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return low + (high - low) * static_cast<float>(seed_ & 0xffffff) / static_cast<float>(0x1000000);
}
