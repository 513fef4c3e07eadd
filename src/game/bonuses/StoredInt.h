#pragma once
#include <cstdint>
#include <limits>
#include <string>

// Reads an int key of the settings store that must lie in a range. A stored
// value of the wrong kind or outside the range is not used: the default is
// answered instead, and Read logs one error line naming the key and the
// value. An absent key answers the default quietly.
class StoredInt {
public:
    static constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

    static std::int32_t Read(const std::string& key, std::int32_t defaultValue, std::int32_t min = kMin,
                             std::int32_t max = kMax);
    // The same answer without the log line, for readers that look again every second.
    static std::int32_t Peek(const std::string& key, std::int32_t defaultValue, std::int32_t min = kMin,
                             std::int32_t max = kMax);
};
