#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/services/Clock.h"
#include "game/bonuses/TimeState.h"

// The calendar service: once, as its scene is made, it reads the local
// clock, compares it with the moment of its previous run (kept under
// "LastTime") and lists the calendar states that the offers go by.
class Time_Manager : public eng::Component {
public:
    static constexpr const char* kLastTimeKey = "LastTime";
    static constexpr const char* kWelcomeKey = "popupWelcome";

    // Turns the log lines of the computation on (a scene setting).
    bool IsLog = false;

    static Time_Manager* Instance() { return Registered().get(); }
    const eng::DateTime& TimeNow() const { return _timeNow; }
    const std::vector<TimeState>& TimeStates() const { return _timeStates; }
    bool Has(TimeState state) const;

    void GetTimeState();
    void Logger(const std::string& text) const;

    void Awake() override;
    void OnDestroy() override;

private:
    void Append(TimeState state);
    void AppendCalendarDay(const eng::DateTime& last);
    void AppendWeekdayStates();
    eng::DateTime ReadLastTime();
    std::string StateNames(const char* separator, bool separatorAfterLast) const;

    static eng::Ref<Time_Manager>& Registered();
    eng::DateTime _timeNow;
    std::vector<TimeState> _timeStates;
};
