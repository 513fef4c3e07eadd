#pragma once
#include <optional>
#include <string>

#include "engine/services/Clock.h"

// An instant in the settings store: the signed decimal text of a 64-bit
// value whose low 62 bits count 100 ns ticks in UTC and whose top bit marks
// a reading of the local clock. Local time is turned into UTC and back with
// the clock's offset from UTC.
class StoredInstant {
public:
    static std::string Encode(const eng::DateTime& local);
    // The local date-time; nullopt for a text that is no 64-bit integer or holds no representable instant.
    static std::optional<eng::DateTime> Decode(const std::string& text);
};
