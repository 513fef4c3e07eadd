#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

namespace eng {

// The words of one script line after its command name.
class ScriptArgs {
public:
    explicit ScriptArgs(std::string text);

    std::size_t size() const { return words_.size(); }
    const std::string& operator[](std::size_t i) const { return words_[i]; }
    // The line from word i to its end as written, inner spacing kept; empty past the last word.
    std::string From(std::size_t i) const;
    // Word i as a whole decimal number within [min, max]; nullopt otherwise.
    std::optional<std::int64_t> Integer(std::size_t i, std::int64_t min = std::numeric_limits<std::int64_t>::min(),
                                        std::int64_t max = std::numeric_limits<std::int64_t>::max()) const;
    // Word i as a finite decimal number; nullopt otherwise.
    std::optional<double> Number(std::size_t i) const;
    // "12", "-0.5": a finite decimal number, nothing around it.
    static std::optional<double> ParseNumber(std::string_view text);

private:
    std::string text_;
    std::vector<std::string> words_;
    std::vector<std::size_t> starts_;
};

// What running one script command came to. Output lines are printed in
// order; an error stops the script with status 2, a failed expectation with 1.
struct ScriptOutcome {
    enum class Kind { Continue, Stop, ScriptError, ExpectationFailed };
    Kind kind = Kind::Continue;
    std::string message;
    std::vector<std::string> output;

    static ScriptOutcome Ok(std::vector<std::string> output = {}) { return {Kind::Continue, {}, std::move(output)}; }
    static ScriptOutcome Quit() { return {Kind::Stop, {}, {}}; }
    // Bad arguments, no such object: the script itself is wrong.
    static ScriptOutcome Error(std::string message) { return {Kind::ScriptError, std::move(message), {}}; }
    // The program is not in the state the script expects.
    static ScriptOutcome Failed(std::string message) { return {Kind::ExpectationFailed, std::move(message), {}}; }
};

// One command of the headless driver's script language. The driver checks
// the number of words against minArgs/maxArgs (answering with the usage line)
// before run sees them.
struct ScriptCommand {
    static constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();
    std::string name;
    std::string usage;  // "wait SECONDS"
    std::size_t minArgs = 0;
    std::size_t maxArgs = kNoLimit;
    std::function<ScriptOutcome(const ScriptArgs&)> run;
    std::string summary = {};  // what it does, in one line, for `help`
};

// Commands the game adds to the script language (`force ...`), beside the
// driver's own, which take precedence over a name added here. The newest
// command of a name answers; when it ends, the one before answers again.
class ScriptCommands {
public:
    // Removed when the owner is destroyed, or when the subscription ends.
    static void Add(const Object& owner, ScriptCommand command);
    static Subscription Add(ScriptCommand command);
    static const ScriptCommand* Find(const std::string& name);
    // The command that answers to each name now, oldest name first.
    static std::vector<const ScriptCommand*> All();
};

}  // namespace eng
