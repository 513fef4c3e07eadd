#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

namespace eng {

// Reads stored values by one rule. A missing key gives the default without a
// word. A value of the wrong kind (a text where an int is kept, an int where a
// text is kept, a row no reader can use) gives the default; a number outside
// its range is held to the nearest end of it. Either logs one error line that
// names the key and the value. The store is not touched: the next write of
// the key replaces what was there.
class SettingsReader {
public:
    static std::int32_t Int(const std::string& key, std::int32_t fallback, std::int32_t min, std::int32_t max);
    // An int that must be one of a few values; any other gives the default.
    static std::int32_t OneOf(const std::string& key, std::int32_t fallback, std::initializer_list<std::int32_t> allowed);
    // A 64-bit number kept as decimal digits (beyond what an int holds).
    static std::int64_t DecimalText(const std::string& key, std::int64_t fallback, std::int64_t min, std::int64_t max);
    // The same, also when kept as an int (as an earlier version kept numbers that fit 32 bits).
    static std::int64_t DecimalTextOrInt(const std::string& key, std::int64_t fallback, std::int64_t min, std::int64_t max);
    // A text; none when the key is missing or holds another kind. `used` names what the
    // caller goes on with instead, for the log line.
    static std::optional<std::string> Text(const std::string& key, const std::string& used);
    // The caller found the text unusable: one error line saying why and what it uses instead.
    static void Refuse(const std::string& key, const std::string& text, const std::string& problem, const std::string& used);
    // A key the game keeps no value under: when it holds one anyway, one error line says it is not read and why.
    static void Unread(const std::string& key, const std::string& why);
};

}  // namespace eng
