#pragma once
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

#include "engine/anim/TweenTrack.h"
#include "engine/core/Math.h"

namespace eng {

// Exact at both ends (from at 0, to at 1), which a + (b - a) * p is not.
inline float Interpolate(float from, float to, float p) { return from * (1 - p) + to * p; }
inline Vec2 Interpolate(Vec2 from, Vec2 to, float p) {
    return {Interpolate(from.x, to.x, p), Interpolate(from.y, to.y, p)};
}
inline Color Interpolate(Color from, Color to, float p) {
    return {Interpolate(from.r, to.r, p), Interpolate(from.g, to.g, p), Interpolate(from.b, to.b, p),
            Interpolate(from.a, to.a, p)};
}

inline float Offset(float start, float by) { return start + by; }
inline Vec2 Offset(Vec2 start, Vec2 by) { return start + by; }
inline Color Offset(Color start, Color by) {
    return {start.r + by.r, start.g + by.g, start.b + by.b, start.a + by.a};
}

// Any property reached through a getter and a setter.
template <class T>
class ValueTrack : public TweenTrack {
public:
    ValueTrack(std::function<T()> getter, std::function<void(T)> setter, T endValue)
        : get_(std::move(getter)), set_(std::move(setter)), given_(endValue) {}

    void Begin(bool relative) override {
        start_ = get_();
        end_ = relative ? Offset(start_, given_) : given_;
    }
    void Apply(float progress) override { set_(Interpolate(start_, end_, progress)); }

protected:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T given_;
    T start_{};
    T end_{};
};

// An angle in degrees. The shortest way starts from the start angle's turn
// nearest the target, so it never turns more than 180 degrees and ends on
// the target angle itself; otherwise it turns through every degree between.
class RotateTrack : public ValueTrack<float> {
public:
    RotateTrack(std::function<float()> getter, std::function<void(float)> setter, float endDegrees, bool shortestWay)
        : ValueTrack(std::move(getter), std::move(setter), endDegrees), shortestWay_(shortestWay) {}

    void Begin(bool relative) override {
        ValueTrack::Begin(relative);
        if (shortestWay_ && !relative) start_ = end_ - std::remainder(end_ - start_, 360.0f);
    }

private:
    bool shortestWay_;
};

// A wobble around the value read at the start that fades out over the tween
// and lands back on it: vibrato full swings, never wider than strength.
class ShakeTrack : public TweenTrack {
public:
    ShakeTrack(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 strength, int vibrato)
        : get_(std::move(getter)),
          set_(std::move(setter)),
          strength_(strength),
          vibrato_(static_cast<float>(vibrato)) {}

    void Begin(bool) override { origin_ = get_(); }
    void Apply(float progress) override {
        const float swing = (1 - progress) * std::sin(2 * std::numbers::pi_v<float> * vibrato_ * progress);
        set_(origin_ + strength_ * swing);
    }

private:
    std::function<Vec2()> get_;
    std::function<void(Vec2)> set_;
    Vec2 strength_;
    float vibrato_;
    Vec2 origin_;
};

}  // namespace eng
