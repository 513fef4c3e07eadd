#pragma once
#include "engine/core/Component.h"

// Keeps the player's progress going to the settings file: every frame it
// offers the file what it refused before, and the first time in a run that
// progress cannot be kept it says so once in a mini tip. The game goes on.
class SaveWarning : public eng::Component {
public:
    static constexpr const char* kTip = "PROGRESS CANNOT BE SAVED";

    void Update() override;

private:
    bool warned_ = false;
};
