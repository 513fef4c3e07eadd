/*
 * Works out the list of calendar states from the local clock, the stored moment of the previous
 * run and the welcome marker. Awake triggers the computation, and Has then answers from the
 * finished list without looking at the clock again. The states therefore stay as they were, even
 * past midnight, until GetTimeState runs once more. Each run ends by storing its own moment for
 * the next one to compare with.
 */
#include "game/bonuses/Time_Manager.h"

#include <algorithm>
#include <optional>

#include "engine/core/Instance.h"
#include "engine/services/Log.h"
#include "engine/services/SettingsAccess.h"
#include "engine/services/SettingsReader.h"
#include "engine/services/StateReport.h"
#include "game/bonuses/StoredInstant.h"

eng::Ref<Time_Manager>& Time_Manager::Registered() { return eng::InstanceOf<Time_Manager>(); }

namespace {
using eng::DayOfWeek;

void StoreLastTime(const eng::DateTime& now) {
    eng::Settings::Store().SetString(Time_Manager::kLastTimeKey, StoredInstant::Encode(now));
}

// Before this day the game still counted as new.
eng::DateTime NewLevelEnd() { return eng::DateTime::FromParts(2018, 2, 17); }
}  // namespace

void Time_Manager::Awake() {
    Registered() = this;
    // The report gets no trailing separator, as in "IsToday,IsSpecial"; the log line in
    // GetTimeState keeps one.
    eng::StateReport::Register(*this, "timeStates", [this] { return StateNames(",", false); });
    GetTimeState();
}

void Time_Manager::OnDestroy() {
    if (Registered() == this) Registered() = nullptr;
}

bool Time_Manager::Has(TimeState state) const {
    return std::find(_timeStates.begin(), _timeStates.end(), state) != _timeStates.end();
}

void Time_Manager::Append(TimeState state) {
    if (!Has(state)) _timeStates.push_back(state);
}

void Time_Manager::Logger(const std::string& text) const {
    if (IsLog) eng::Log::Info(text);
}

void Time_Manager::GetTimeState() {
    _timeNow = eng::Clock::Now();
    // Must come before ReadLastTime, which may itself append IsNewDay.
    _timeStates.clear();
    const eng::DateTime last = ReadLastTime();
    Logger("数据为" + last.ToString());
    Logger("新时间为" + _timeNow.ToString());
    AppendCalendarDay(last);
    if (_timeNow < NewLevelEnd()) Append(TimeState::IsNewLevel);
    AppendWeekdayStates();
    if (eng::SettingsReader::Int(kWelcomeKey, 0, INT32_MIN, INT32_MAX) == 0) Append(TimeState::IsWelcome);
    Logger("Today is: " + StateNames(", ", true));
    // Stored last, after the old moment has been read and compared.
    StoreLastTime(_timeNow);
}

// The previous run's moment; a first run (or a stored value that cannot be read) counts as a new day.
eng::DateTime Time_Manager::ReadLastTime() {
    const eng::ISettingsStore& store = eng::Settings::Store();
    if (!store.HasKey(kLastTimeKey)) {
        Logger("没有数据，第一次进入");
        Append(TimeState::IsNewDay);
        StoreLastTime(_timeNow);
        return _timeNow;
    }
    static constexpr const char* kUsed = "now, as on a first run";
    if (const std::optional<std::string> text = eng::SettingsReader::Text(kLastTimeKey, kUsed)) {
        if (const std::optional<eng::DateTime> last = StoredInstant::Decode(*text)) return *last;
        eng::SettingsReader::Refuse(kLastTimeKey, *text, "is no readable instant", kUsed);
    }
    // Returning the present moment would look like a second run on the same day, so IsNewDay is
    // set here and AppendCalendarDay checks for it before adding IsToday.
    Append(TimeState::IsNewDay);
    StoreLastTime(_timeNow);
    return _timeNow;
}

// Only day of month and month are compared: the same date a year later is "today",
// and a change of month is neither today nor a new day.
void Time_Manager::AppendCalendarDay(const eng::DateTime& last) {
    const bool sameMonth = _timeNow.Month() == last.Month();
    if (sameMonth && _timeNow.Day() == last.Day() && !Has(TimeState::IsNewDay)) Append(TimeState::IsToday);
    // Going from the 3rd to the 5th is a new day; a clock set back from the 5th to the 3rd adds
    // neither state.
    if (sameMonth && _timeNow.Day() - last.Day() >= 1) Append(TimeState::IsNewDay);
}

void Time_Manager::AppendWeekdayStates() {
    const DayOfWeek day = _timeNow.Weekday();
    const bool wednesday = day == DayOfWeek::Wednesday, thursday = day == DayOfWeek::Thursday,
               friday = day == DayOfWeek::Friday;
    // The first seven days hold each weekday once, so this picks the month's first Wednesday,
    // Thursday and Friday. In a month that starts on a Thursday they are the 1st, 2nd and 7th,
    // with Wednesday last.
    if (_timeNow.Day() <= 7 && (wednesday || thursday || friday)) Append(TimeState::IsSuperDay);
    if (wednesday || friday) Append(TimeState::IsSpecial);
    if (thursday) Append(TimeState::IsLimiteDay);
    if (friday || day == DayOfWeek::Saturday || day == DayOfWeek::Sunday) Append(TimeState::IsHotWeekend);
    // True from 12:00 on. A run computed at 11:30 does not gain this state at noon by itself.
    if ((wednesday || thursday) && _timeNow.Hour() > 11) Append(TimeState::IsHappyHour);
}

std::string Time_Manager::StateNames(const char* separator, bool separatorAfterLast) const {
    std::string names;
    for (TimeState state : _timeStates) {
        if (!names.empty()) names += separator;
        names += EnumName(state);
    }
    if (separatorAfterLast && !names.empty()) names += separator;
    return names;
}
