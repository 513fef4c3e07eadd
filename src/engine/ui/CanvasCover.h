#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

// Grows an object built to cover the reference canvas (a background, a
// dimming mask, a catcher of taps) as the canvas grows taller than the
// reference, so it still covers it all. Stretched, its height follows the
// canvas; keeping its aspect (a picture), it grows on both axes and
// overflows the canvas's sides, which the canvas cuts off.
class CanvasCover : public Component {
public:
    enum class Fit { Stretch, KeepAspect };

    Fit fit = Fit::Stretch;

    void Awake() override;
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply();

    Vec2 builtSize_;  // the size on the reference canvas
};

}  // namespace eng
