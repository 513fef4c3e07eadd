/*
 * Both readers share one check, which returns the value to use together with a problem text. Read
 * logs that text when there is one, and Peek drops it.
 */
#include "game/bonuses/StoredInt.h"

#include "engine/services/Log.h"
#include "engine/services/SettingsAccess.h"

namespace {
struct Reading {
    std::int32_t value;
    std::string problem;  // empty when the stored value (or the default of an absent key) is used
};

Reading Check(const std::string& key, std::int32_t defaultValue, std::int32_t min, std::int32_t max) {
    const eng::ISettingsStore& store = eng::Settings::Store();
    if (!store.HasKey(key)) return {defaultValue, {}};
    // A key of the other kind answers whichever default it is given.
    const std::int32_t value = store.GetInt(key, 0);
    // A stored 0 answers 0 to both calls, while a key of another kind answers 0 and then 1. A
    // nonzero first answer settles it without the second call.
    const bool isInt = value != 0 || store.GetInt(key, 1) == 0;
    const std::string fallback = "; using " + std::to_string(defaultValue);
    if (!isInt)
        return {defaultValue,
                "stored \"" + key + "\" is not a whole number: \"" + store.GetString(key, "") + "\"" + fallback};
    // Both bounds are inclusive: with 0 to 6, a stored 6 is used and 7 gives the default. The
    // default itself is not checked.
    if (value < min || value > max)
        return {defaultValue, "stored \"" + key + "\" = " + std::to_string(value) + " is outside " +
                                  std::to_string(min) + " to " + std::to_string(max) + fallback};
    return {value, {}};
}
}  // namespace

std::int32_t StoredInt::Read(const std::string& key, std::int32_t defaultValue, std::int32_t min, std::int32_t max) {
    const Reading reading = Check(key, defaultValue, min, max);
    if (!reading.problem.empty()) eng::Log::Error(reading.problem);
    return reading.value;
}

std::int32_t StoredInt::Peek(const std::string& key, std::int32_t defaultValue, std::int32_t min, std::int32_t max) {
    return Check(key, defaultValue, min, max).value;
}
