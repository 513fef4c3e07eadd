#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/services/Clock.h"
#include "game/bonuses/KindofPopups.h"

// The countdown of one promotion popup's offer, written into the text on its
// own object: days:hours:minutes:seconds to the offer's end, "Complete" once
// it has ended. The end is fixed each time the view is shown.
class TimeView : public eng::Component {
public:
    static constexpr const char* kComplete = "Complete";

    KindofPopups kindofPopups = KindofPopups::Super;
    eng::DateTime _time;

    void TimePopups();
    std::string TimeComputations() const;
    // Fixes the end for today and writes the text at once.
    void Refresh();

    void OnEnable() override;
    void Update() override;

private:
    void WriteText();
};
