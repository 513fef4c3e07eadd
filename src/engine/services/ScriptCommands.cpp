/*
 * Splits script lines into words, reads numbers strictly from them, and keeps the game's added
 * commands in a list obtained from the current RuntimeContext. Both Add overloads go through
 * Insert, which appends, so a later position means a newer command. Find walks back from the end
 * past ended owners, and All asks Find which command answers to each name. The pointers they
 * return lead into that list, so adding a command or ending a subscription can invalidate them.
 */
#include "engine/services/ScriptCommands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/core/RuntimeContext.h"

namespace eng {
namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// "12", "-0.5", "3.", ".25": the fixed form from_chars reads (no exponent, no sign but '-').
bool IsFixedDecimal(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    const auto digits = std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    const auto points = std::count(text.begin(), text.end(), '.');
    // Digits and points must account for the whole text, so "1e5", "+3" and " 2" fail here, before
    // either parser below could treat them differently.
    return digits > 0 && points <= 1 && digits + points == static_cast<std::ptrdiff_t>(text.size());
}

// The browser build's libc++ has no floating-point from_chars; its strtod is
// locale-free and exact.
std::optional<double> ReadFixedDecimal(std::string_view text) {
    if (!IsFixedDecimal(text)) return std::nullopt;
#if defined(__cpp_lib_to_chars)
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
#else
    return std::strtod(std::string(text).c_str(), nullptr);
#endif
}

struct Added {
    std::uint64_t id;
    ScriptCommand command;
    OwnerLife owner;
};
struct GameCommands {
    std::vector<Added> added;
    std::uint64_t next = 1;

    std::uint64_t Insert(ScriptCommand command, OwnerLife owner) {
        // Entries of ended owners are cleared only on insertion; until then they stay in the list,
        // which is why Find tests the owner too.
        std::erase_if(added, [](const Added& a) { return a.owner.Ended(); });
        added.push_back({next, std::move(command), owner});
        return next++;
    }
};
GameCommands& commands() { return RuntimeContext::Current().Get<GameCommands>(); }
}  // namespace

ScriptArgs::ScriptArgs(std::string text) : text_(std::move(text)) {
    std::size_t i = 0;
    while (i < text_.size()) {
        while (i < text_.size() && IsSpace(text_[i])) ++i;
        if (i == text_.size()) break;
        const std::size_t start = i;
        while (i < text_.size() && !IsSpace(text_[i])) ++i;
        starts_.push_back(start);
        words_.push_back(text_.substr(start, i - start));
    }
}

std::string ScriptArgs::From(std::size_t i) const {
    if (i >= words_.size()) return {};
    // The start offsets keep the inner spacing: for "say  a   b ", From(1) gives "a   b", with
    // only the trailing blanks trimmed.
    std::size_t end = text_.size();
    while (end > starts_[i] && IsSpace(text_[end - 1])) --end;
    return text_.substr(starts_[i], end - starts_[i]);
}

std::optional<std::int64_t> ScriptArgs::Integer(std::size_t i, std::int64_t min, std::int64_t max) const {
    if (i >= words_.size()) return std::nullopt;
    const std::string& w = words_[i];
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(w.data(), w.data() + w.size(), value);
    // Reading "12x" stops at the x without an error, so the end has to be checked as well; a
    // number beyond 64 bits comes back as an error.
    if (error != std::errc{} || end != w.data() + w.size() || value < min || value > max) return std::nullopt;
    return value;
}

std::optional<double> ScriptArgs::Number(std::size_t i) const {
    if (i >= words_.size()) return std::nullopt;
    return ParseNumber(words_[i]);
}

std::optional<double> ScriptArgs::ParseNumber(std::string_view text) {
    const std::optional<double> value = ReadFixedDecimal(text);
    // strtod answers infinity for a number too large for a double where from_chars reports an
    // error; this check makes both refuse it.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

void ScriptCommands::Add(const Object& owner, ScriptCommand command) {
    commands().Insert(std::move(command), OwnerLife(owner));
}

Subscription ScriptCommands::Add(ScriptCommand command) {
    GameCommands& in = commands();
    const std::uint64_t id = in.Insert(std::move(command), OwnerLife());
    // Removal goes by id because positions shift as other entries are erased; an id already gone
    // erases nothing. The list is captured by reference, so it must outlive the subscription.
    return Subscription([&in, id] { std::erase_if(in.added, [id](const Added& a) { return a.id == id; }); });
}

const ScriptCommand* ScriptCommands::Find(const std::string& name) {
    auto& all = commands().added;
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->command.name == name && !it->owner.Ended()) return &it->command;
    return nullptr;
}

std::vector<const ScriptCommand*> ScriptCommands::All() {
    std::vector<const ScriptCommand*> all;
    for (const Added& added : commands().added) {
        const ScriptCommand* answering = Find(added.command.name);
        // Entries sharing a name resolve to the same pointer, so it is listed once, at the place
        // of the oldest: adding a, b, then a again gives the newer a, then b.
        if (answering && std::find(all.begin(), all.end(), answering) == all.end()) all.push_back(answering);
    }
    return all;
}

}  // namespace eng
