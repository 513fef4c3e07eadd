#pragma once
#include "engine/core/Component.h"

// The start scene's one action: on to the lobby, through the loading scene.
class StartController : public eng::Component {
public:
    void Start() override;
};
