#pragma once
#include <string>

#include "engine/anim/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/services/Clock.h"
#include "game/cards/MyDelegate.h"

// The screenshot key: G saves the screen as a PNG in the data folder's
// "KACHA" folder, named by the local date and time (the platform keeps an
// earlier file of that name, adding "_2", "_3" to the new one). A capture
// that fails is logged and the game goes on; one that succeeds is told.
class KACHA : public eng::Component {
public:
    static eng::Ref<KACHA>& instance();
    MyDelegate<> del_ScreenshotSaved;

    // "KACHA/截图{year}{month}{day}{hour}{minute}{second}.png", each without leading zeros.
    static std::string FileName(const eng::DateTime& now);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    eng::Routine Capture();
};
