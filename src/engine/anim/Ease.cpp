/*
 * Shapes a tween's time into progress by picking one of a few short polynomial or cosine curves.
 */
#include "engine/anim/Ease.h"

#include <cmath>
#include <numbers>

namespace eng {
namespace {
// The usual overshoot of the back curves: about 10 % past the end.
constexpr float kBackOvershoot = 1.70158f;

float OutQuad(float t) { return t * (2 - t); }
float InSine(float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }
float InBack(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }
// InBack rotated by half a turn: at t = 0.5 InBack gives 0.25 * (1.35079 - 1.70158) = -0.088, so
// this gives 1.088.
float OutBack(float t) { return 1 - InBack(1 - t); }
}  // namespace

float EaseValue(Ease ease, float t) {
    // Returning the ends directly keeps them exact, free of rounding in the curves, and holds
    // out-of-range time at the nearer end.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::OutQuad: return OutQuad(t);
        case Ease::OutBack: return OutBack(t);
        case Ease::InBack: return InBack(t);
        case Ease::InSine: return InSine(t);
    }
    return t;
}

}  // namespace eng
