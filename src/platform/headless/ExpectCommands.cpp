/*
 * Checks what a script expects against the running game: an object's fields, state values, pending
 * log lines and stored settings. A value written wrongly comes back as an Error, while a
 * well-formed one that the game does not meet comes back as Failed, with both values where there
 * are two to show. For an object, a FieldCheck is picked by name, the session finds the object,
 * and the check compares the decoded value with its ObjectFacts.
 */
#include <cmath>
#include <functional>

#include "engine/services/Log.h"
#include "platform/headless/DriverCommands.h"
#include "platform/headless/ObjectFacts.h"
#include "platform/headless/ScriptText.h"

namespace plat::driver_commands {
namespace {
using eng::ScriptArgs;
using eng::ScriptOutcome;
using script_text::JsonQuote;

// Printed values carry three decimals, so that is as close as a script can ask.
constexpr double kTolerance = 0.0005 + 1e-6;

// A colour part of 1/3 matches a script's 0.333, as they differ by about 0.00033, but not 0.334,
// which is about 0.00067 away and past the 0.000501 allowed.
bool Close(double a, double b) { return std::fabs(a - b) <= kTolerance; }

// "r,g,b" or "r,g,b,a".
std::optional<eng::Color> ParseColor(std::string_view s) {
    std::vector<double> parts;
    while (true) {
        const std::size_t comma = s.find(',');
        // Without a further comma, substr(0, npos) is all that remains, so the last part is parsed
        // too before the loop ends.
        auto part = ScriptArgs::ParseNumber(s.substr(0, comma));
        if (!part) return std::nullopt;
        parts.push_back(*part);
        if (comma == std::string_view::npos) break;
        s.remove_prefix(comma + 1);
    }
    if (parts.size() != 3 && parts.size() != 4) return std::nullopt;
    auto f = [](double v) { return static_cast<float>(v); };
    // A colour written without alpha asks for alpha 1, so "1,0,0" does not match a red object
    // faded to half.
    return eng::Color{f(parts[0]), f(parts[1]), f(parts[2]), parts.size() == 4 ? f(parts[3]) : 1.0f};
}

ScriptOutcome Mismatch(const std::string& what, const std::string& expected, const std::string& actual) {
    return ScriptOutcome::Failed(what + ": expected " + expected + ", got " + actual);
}

// One FIELD of `expect PATH FIELD VALUE`: the value as written is checked
// against what the object shows.
struct FieldCheck {
    const char* name;
    std::function<ScriptOutcome(const std::string& what, const ObjectFacts&, const std::string& expected)> check;
};

// The value is judged before the object, so a typo such as "true" is an Error even when the object
// has no such flag. The missing text names what the object lacks.
ScriptOutcome CheckFlag(const std::string& what, std::optional<bool> actual, const std::string& expected,
                        const char* missing) {
    if (expected != "0" && expected != "1") return ScriptOutcome::Error(what + " is 0 or 1, not \"" + expected + "\"");
    if (!actual) return ScriptOutcome::Failed(what + ": the object has no " + missing);
    if (*actual != (expected == "1")) return Mismatch(what, expected, *actual ? "1" : "0");
    return ScriptOutcome::Ok();
}

ScriptOutcome CheckText(const std::string& what, const ObjectFacts& facts, const std::string& expected) {
    if (!facts.text) return ScriptOutcome::Failed(what + ": the object shows no text");
    if (*facts.text != expected) return Mismatch(what, JsonQuote(expected), JsonQuote(*facts.text));
    return ScriptOutcome::Ok();
}

ScriptOutcome CheckColor(const std::string& what, const ObjectFacts& facts, const std::string& expected) {
    auto want = ParseColor(expected);
    if (!want) return ScriptOutcome::Error(what + " is r,g,b or r,g,b,a, not \"" + expected + "\"");
    if (!facts.color) return ScriptOutcome::Failed(what + ": the object has no graphic");
    const eng::Color& got = *facts.color;
    if (!Close(got.r, want->r) || !Close(got.g, want->g) || !Close(got.b, want->b) || !Close(got.a, want->a))
        return Mismatch(what, DescribeColor(*want), DescribeColor(got));
    return ScriptOutcome::Ok();
}

ScriptOutcome CheckSprite(const std::string& what, const ObjectFacts& facts, const std::string& expected) {
    if (!facts.sprite) return ScriptOutcome::Failed(what + ": the object shows no sprite");
    if (*facts.sprite != expected) return Mismatch(what, expected, *facts.sprite);
    return ScriptOutcome::Ok();
}

ScriptOutcome CheckFill(const std::string& what, const ObjectFacts& facts, const std::string& expected) {
    auto want = ScriptArgs::ParseNumber(expected);
    if (!want) return ScriptOutcome::Error(what + " is a number, not \"" + expected + "\"");
    if (!facts.fill) return ScriptOutcome::Failed(what + ": the object has no fill");
    // The message keeps the expected number as written and gives the actual one three decimals:
    // "expected 0.5, got 0.250".
    if (!Close(*facts.fill, *want)) return Mismatch(what, expected, script_text::ThreeDecimals(*facts.fill));
    return ScriptOutcome::Ok();
}

// Built on the first call and kept, so the pointer ExpectField takes into it stays good. The names
// are also spelled out in ExpectField's unknown FIELD message, which has to be kept in step with
// this table.
const std::vector<FieldCheck>& FieldChecks() {
    static const std::vector<FieldCheck> checks{
        {"active", [](auto& what, auto& facts, auto& v) { return CheckFlag(what, facts.active, v, "activity"); }},
        {"text", CheckText},
        {"interactable",
         [](auto& what, auto& facts, auto& v) { return CheckFlag(what, facts.interactable, v, "button"); }},
        {"color", CheckColor},
        {"sprite", CheckSprite},
        {"fill", CheckFill},
    };
    return checks;
}

ScriptOutcome ExpectField(ScriptSession& session, const ScriptArgs& a) {
    const FieldCheck* field = nullptr;
    for (const auto& f : FieldChecks())
        if (a[1] == f.name) field = &f;
    if (!field) return ScriptOutcome::Error("unknown FIELD \"" + a[1] + "\" (active, text, interactable, color, sprite, fill)");
    // Everything from the third argument on is the VALUE, which is why the command is registered
    // without an upper limit on its arguments.
    auto expected = script_text::DecodeValue(a.From(2));
    if (!expected) return ScriptOutcome::Error("malformed quoted VALUE " + a.From(2));
    auto found = session.Find(a[0]);
    if (!found.object) return found.error;
    return field->check(a[0] + " " + a[1], ObjectFacts::Of(*found.object), *expected);
}

// Numbers are equal as numbers ("1" is "1.000"); anything else as text.
bool SameStateValue(const std::string& expected, const std::string& actual) {
    if (expected == actual) return true;
    // No tolerance here, unlike Close: "0.5" matches "0.500", but "0.3333" does not match "0.333".
    auto a = ScriptArgs::ParseNumber(expected), b = ScriptArgs::ParseNumber(actual);
    return a && b && *a == *b;
}

ScriptOutcome ExpectState(ScriptSession& session, const ScriptArgs& a) {
    auto expected = script_text::DecodeValue(a.From(1));
    if (!expected) return ScriptOutcome::Error("malformed quoted VALUE " + a.From(1));
    // The first entry with the key decides; a key that is not there fails the expectation instead
    // of counting as an empty value.
    for (auto& [key, value] : session.StateValues())
        if (key == a[0])
            return SameStateValue(*expected, value) ? ScriptOutcome::Ok()
                                                    : Mismatch("state " + key, JsonQuote(*expected), JsonQuote(value));
    return ScriptOutcome::Failed("state has no value \"" + a[0] + "\"");
}

// Matched against the lines as `log` prints them, so "E not find" also checks the level.
ScriptOutcome ExpectLog(const ScriptArgs& a) {
    auto text = script_text::DecodeValue(a.From(0));
    if (!text) return ScriptOutcome::Error("malformed quoted TEXT " + a.From(0));
    // Reads the pending lines without draining them, so several checks can search the same lines
    // before `log` empties them.
    for (const auto& line : eng::Log::Pending()) {
        if (script_text::LogLineText(line).find(*text) != std::string::npos) return ScriptOutcome::Ok();
    }
    return ScriptOutcome::Failed("no log line since the last `log` contains " + JsonQuote(*text));
}

// VALUE "absent" expects the key not to be there.
ScriptOutcome ExpectSettings(const ScriptArgs& a) {
    auto expected = script_text::DecodeValue(a.From(1));
    if (!expected) return ScriptOutcome::Error("malformed quoted VALUE " + a.From(1));
    const auto stored = StoredValue(a[0]);
    const std::string shown = stored ? JsonQuote(*stored) : "absent";
    // Tested on the text as written, before decoding: a bare absent wants no such key, while
    // "absent" in quotes wants a setting that holds that word.
    const bool wantAbsent = a.From(1) == "absent";
    // An empty optional differs from every string, so a missing key also fails against a VALUE.
    if (wantAbsent ? stored.has_value() : stored != *expected)
        return Mismatch("settings " + a[0], wantAbsent ? "absent" : JsonQuote(*expected), shown);
    return ScriptOutcome::Ok();
}
}  // namespace

// The object and state handlers hold the session by reference and run after this returns, so the
// session has to outlive the table. The log and settings checks go without one.
void AddExpectCommands(CommandTable& table, ScriptSession& session) {
    constexpr auto kRest = eng::ScriptCommand::kNoLimit;
    table.push_back({"expect", "expect PATH FIELD VALUE", 3, kRest, [&](const ScriptArgs& a) { return ExpectField(session, a); },
                     "fail unless the object shows VALUE in FIELD"});
    table.push_back({"expect-state", "expect-state KEY VALUE", 2, kRest, [&](const ScriptArgs& a) { return ExpectState(session, a); },
                     "fail unless the state value KEY is VALUE"});
    table.push_back({"expect-log", "expect-log TEXT", 1, kRest, ExpectLog,
                     "fail unless a log line since the last log contains TEXT"});
    table.push_back({"expect-settings", "expect-settings KEY VALUE|absent", 2, kRest, ExpectSettings,
                     "fail unless the stored setting KEY is VALUE (or absent)"});
}

}  // namespace plat::driver_commands
