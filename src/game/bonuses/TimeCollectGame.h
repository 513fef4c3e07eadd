#pragma once
#include "engine/core/Component.h"

// The end of a timed-collect cycle: opens the bonus wheel.
class TimeCollectGame : public eng::Component {
public:
    void StartGame();
};
