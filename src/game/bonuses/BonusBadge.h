#pragma once
#include <functional>

#include "engine/anim/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

// The red badge on a lobby control: shown while there is something for the
// player to take there, looked at once a second while the control is shown.
class BonusBadge : public eng::Component {
public:
    static constexpr float kCheckSeconds = 1;

    eng::Ref<eng::SceneObject> imgBadge;
    std::function<bool()> isDue;

    void Check();
    void OnEnable() override;
    // Once more when the whole scene is awake: the first show may come before the services it asks.
    void Start() override { Check(); }

private:
    eng::Routine Watch();
};
