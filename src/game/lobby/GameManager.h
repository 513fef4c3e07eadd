#pragma once
#include "engine/core/Component.h"

// The process-wide object of the run: at creation it keeps its own object
// (and what it carries: the player data, the scene switcher, the sound)
// across every scene switch. The phone settings of the design hold in the
// window as they are: its loop runs at 60 frames a second, keeps running
// unfocused and keeps the screen awake. With --dev, W and S raise and lower
// the time scale by 1, never below 0.
class GameManager : public eng::Component {
public:
    static constexpr float kTimeScaleStep = 1;

    void Awake() override;
    void Update() override;
};
