#pragma once

namespace eng {

// Named easing curves: pure functions from time (0..1) to progress. Every
// curve maps 0 to 0 and 1 to 1 exactly; OutBack and InBack leave 0..1 on the way.
enum class Ease { Linear, OutQuad, OutBack, InBack, InSine };

float EaseValue(Ease ease, float t);

}  // namespace eng
