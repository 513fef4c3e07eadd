#include "game/bonuses/TimeView.h"

#include <cstdint>
#include <cstdio>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace {
using eng::DayOfWeek;

// Days from today to the midnight that ends the offer; 0 when it does not run today.
int DaysToEnd(KindofPopups kind, DayOfWeek day) {
    switch (kind) {
        case KindofPopups::Super:
            if (day == DayOfWeek::Wednesday) return 3;
            if (day == DayOfWeek::Thursday) return 2;
            return day == DayOfWeek::Friday ? 1 : 0;
        case KindofPopups::Limited: return day == DayOfWeek::Thursday ? 1 : 0;
        case KindofPopups::HotWeekend:
            if (day == DayOfWeek::Friday) return 3;
            if (day == DayOfWeek::Saturday) return 2;
            return day == DayOfWeek::Sunday ? 1 : 0;
        case KindofPopups::Special:
        case KindofPopups::HappyHour: return 1;
        case KindofPopups::Welcome: return 0;
    }
    return 0;
}
}  // namespace

void TimeView::OnEnable() { Refresh(); }

void TimeView::Update() { WriteText(); }

void TimeView::Refresh() {
    TimePopups();
    WriteText();
}

void TimeView::TimePopups() {
    const eng::DateTime now = eng::Clock::Now();
    const int days = DaysToEnd(kindofPopups, now.Weekday());
    _time = days > 0 ? now.Date().AddDays(days) : now;
}

// An offer that ends this very moment has ended: a view whose offer does not run today reads "Complete" at once.
std::string TimeView::TimeComputations() const {
    const eng::DateTime now = eng::Clock::Now();
    if (_time <= now) return kComplete;
    const std::int64_t seconds = (_time.Ticks() - now.Ticks()) / eng::DateTime::kTicksPerSecond;
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld:%02lld", static_cast<long long>(seconds / 86400),
                  static_cast<long long>(seconds / 3600 % 24), static_cast<long long>(seconds / 60 % 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

void TimeView::WriteText() {
    if (auto* text = GetComponent<eng::Text>()) text->SetText(TimeComputations());
}
