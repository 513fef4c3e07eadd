#pragma once
#include "engine/core/Math.h"

namespace eng {

// Where content sits inside a rect: texts align by it, layout groups place their children by it.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// How far along the free space an anchor sits: 0 left/top, 0.5 centre, 1 right/bottom.
constexpr Vec2 AlignmentFraction(TextAnchor anchor) {
    const int i = static_cast<int>(anchor);
    return {static_cast<float>(i % 3) / 2, static_cast<float>(i / 3) / 2};
}

}  // namespace eng
