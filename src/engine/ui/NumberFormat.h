#pragma once
#include <cstdint>
#include <string>

namespace eng {

// The number format "n0": a whole number with the locale's digit grouping
// ("1,234,567" in en-US, "1.234.567" in de-DE, narrow no-break spaces in
// fr-FR). The locale is process-wide, en-US until set.
class NumberFormat {
public:
    static std::string N0(std::int64_t value);

    // A tag such as "de-DE" (or "de_DE"); a known language with an unknown
    // region takes that language's first listed locale. An unknown tag logs
    // an error, returns false and keeps the current locale.
    static bool SetLocale(const std::string& tag);
    static std::string locale();
};

}  // namespace eng
