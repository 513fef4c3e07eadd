/*
 * Turns raw values from the installed settings store into checked ones, logging an error for each
 * value it cannot use as it stands. The readers follow one path: fetch a copy, answer a missing
 * key silently, test the kind, then check the range or the choices. Report words the log line for
 * a replaced value, and Held does the clamping for the numeric readers. Nothing here writes to the
 * store, so an unusable value is reported again on each read until it is overwritten.
 */
#include "engine/services/SettingsReader.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <variant>

#include "engine/services/Log.h"
#include "engine/services/SettingsAccess.h"

namespace eng {
namespace {

// The stored value as the log shows it: numbers bare, texts in quotes.
std::string Shown(const SettingValue& value) {
    struct {
        std::string operator()(std::monostate) const { return "(absent)"; }
        std::string operator()(std::int32_t number) const { return std::to_string(number); }
        std::string operator()(const std::string& text) const { return "\"" + text + "\""; }
        std::string operator()(const UnreadableSetting& unreadable) const { return unreadable.shown; }
    } show;
    return std::visit(show, value);
}

void Report(const std::string& key, const SettingValue& value, const std::string& problem, const std::string& used) {
    Log::Error("Settings: " + key + " = " + Shown(value) + " " + problem + "; using " + used);
}

// For a stored 15 with a range of 0 to 10 this logs "is outside 0 to 10; using 10" and returns 10.
// The stored value is passed beside the number so that the log shows a number kept as text in its
// quotes. min must not exceed max, as std::clamp requires.
template <class Number>
Number Held(const std::string& key, const SettingValue& value, Number number, Number min, Number max) {
    const Number held = std::clamp(number, min, max);
    if (held != number) {
        Report(key, value, "is outside " + std::to_string(min) + " to " + std::to_string(max), std::to_string(held));
    }
    return held;
}

// The whole text must be one decimal number that fits 64 bits.
std::optional<std::int64_t> ParseDecimal(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Requiring the parse to stop at the end rejects "5.0" and "5 "; an empty text, a leading
    // space or plus sign, and an overflowing number already give an error.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::int32_t SettingsReader::Int(const std::string& key, std::int32_t fallback, std::int32_t min, std::int32_t max) {
    const SettingValue value = Settings::Store().Get(key);
    // Absence is tested before the kind, since otherwise each key not yet written would be logged
    // as a wrong value.
    if (std::holds_alternative<std::monostate>(value)) return fallback;
    if (const auto* number = std::get_if<std::int32_t>(&value)) return Held(key, value, *number, min, max);
    Report(key, value, "is not an int", std::to_string(fallback));
    return fallback;
}

std::int32_t SettingsReader::OneOf(const std::string& key, std::int32_t fallback,
                                   std::initializer_list<std::int32_t> allowed) {
    const SettingValue value = Settings::Store().Get(key);
    if (std::holds_alternative<std::monostate>(value)) return fallback;
    const auto* number = std::get_if<std::int32_t>(&value);
    // A value of another kind leaves number null and falls through to the same report as a number
    // outside the list: the text "2" is refused even where 2 is allowed. The fallback itself is
    // not checked against the list.
    if (number && std::find(allowed.begin(), allowed.end(), *number) != allowed.end()) return *number;
    std::string choices;
    // For 1, 2 and 4 this builds "1 or 2 or 4".
    for (std::int32_t choice : allowed) choices += (choices.empty() ? "" : " or ") + std::to_string(choice);
    Report(key, value, "is not " + choices, std::to_string(fallback));
    return fallback;
}

std::int64_t SettingsReader::DecimalText(const std::string& key, std::int64_t fallback, std::int64_t min,
                                         std::int64_t max) {
    const SettingValue value = Settings::Store().Get(key);
    if (std::holds_alternative<std::monostate>(value)) return fallback;
    const auto* text = std::get_if<std::string>(&value);
    const std::optional<std::int64_t> number = text ? ParseDecimal(*text) : std::nullopt;
    if (number) return Held(key, value, *number, min, max);
    // The pointer tells the two failures apart: "12a" is a text that does not parse, while a
    // stored int 12 is no text at all.
    Report(key, value, text ? "is not a decimal 64-bit number" : "is not a text", std::to_string(fallback));
    return fallback;
}

std::int64_t SettingsReader::DecimalTextOrInt(const std::string& key, std::int64_t fallback, std::int64_t min,
                                              std::int64_t max) {
    const SettingValue value = Settings::Store().Get(key);
    // Widening first lets the range reach beyond 32 bits and gives Held a single number type.
    // Anything but an int goes on to DecimalText, which fetches the key again and handles the
    // missing and unusable cases.
    if (const auto* number = std::get_if<std::int32_t>(&value))
        return Held(key, value, static_cast<std::int64_t>(*number), min, max);
    return DecimalText(key, fallback, min, max);
}

std::optional<std::string> SettingsReader::Text(const std::string& key, const std::string& used) {
    SettingValue value = Settings::Store().Get(key);
    if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
    // The value is a local copy, left non-const so that its text can be moved out.
    if (auto* text = std::get_if<std::string>(&value)) return std::move(*text);
    Report(key, value, "is not a text", used);
    return std::nullopt;
}

void SettingsReader::Unread(const std::string& key, const std::string& why) {
    const SettingValue value = Settings::Store().Get(key);
    if (std::holds_alternative<std::monostate>(value)) return;
    // No replacement is named, as the caller gets no value back, so the line is written here and
    // not through Report.
    Log::Error("Settings: " + key + " = " + Shown(value) + " is not read: " + why);
}

void SettingsReader::Refuse(const std::string& key, const std::string& text, const std::string& problem,
                            const std::string& used) {
    // The text converts to a SettingValue on the way in, so the log shows it in quotes like any
    // stored text.
    Report(key, text, problem, used);
}

}  // namespace eng
