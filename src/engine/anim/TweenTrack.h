#pragma once

namespace eng {

// The property side of a tween. The tween decides how far along it is; the
// track turns that progress into a value and writes it.
class TweenTrack {
public:
    virtual ~TweenTrack() = default;
    // Reads the start value when the tween begins (after its delay). Relative:
    // the given end value is an offset from that start.
    virtual void Begin(bool relative) = 0;
    // 0 is the start value, 1 the end value; eases may overshoot either side.
    virtual void Apply(float progress) = 0;
};

}  // namespace eng
