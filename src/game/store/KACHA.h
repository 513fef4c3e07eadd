#pragma once
#include <string>

#include "engine/anim/Routine.h"
#include "engine/core/Component.h"
#include "engine/services/Clock.h"

// The screenshot key: G saves the screen as a PNG in the data folder's
// "KACHA" folder, named by the local date and time. A capture that fails
// is logged and the game goes on.
class KACHA : public eng::Component {
public:
    // "KACHA/截图{year}{month}{day}{hour}{minute}{second}.png", each without leading zeros.
    static std::string FileName(const eng::DateTime& now);

    void Update() override;

private:
    eng::Routine Capture();
};
