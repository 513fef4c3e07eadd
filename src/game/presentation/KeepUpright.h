#pragma once
#include "engine/core/Component.h"

// Keeps a label on a turning picture readable: where its parent's turn would
// stand it upside down, the label turns half a turn more, so a label on the
// left half of a wheel reads from the rim in and one on the right half from
// the hub out, both upright, at rest and after every spin.
class KeepUpright : public eng::Component {
public:
    // The turn (degrees, counter-clockwise) that stands a label upright under a parent turned so far.
    static float TurnFor(float parentDegrees);

    void LateUpdate() override;
};
