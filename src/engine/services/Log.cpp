/*
 * Stores log lines in the current RuntimeContext until Drain takes them, also printing them to
 * stderr while echo is on.
 */
#include "engine/services/Log.h"

#include <cstdio>

#include "engine/core/RuntimeContext.h"

namespace eng {
namespace {
struct LogState {
    std::vector<Log::Line> lines;
    bool echo = false;
};
LogState& State() { return RuntimeContext::Current().Get<LogState>(); }
std::vector<Log::Line>& lines() { return State().lines; }
bool& echo() { return State().echo; }
}  // namespace

void Log::Info(const std::string& text) { Write(Level::Info, text); }
void Log::Error(const std::string& text) { Write(Level::Error, text); }

void Log::Write(Level level, const std::string& text) {
    // Bounded so a long session that nobody drains cannot grow without end.
    constexpr std::size_t kMaxKept = 10000;
    auto& store = lines();
    // At 10000 lines the oldest 5000 go at once, so the shifting cost falls on one write in 5000
    // rather than on each.
    if (store.size() >= kMaxKept) store.erase(store.begin(), store.begin() + kMaxKept / 2);
    store.push_back({level, text});
    if (echo()) std::fprintf(stderr, "%s %s\n", level == Level::Error ? "E" : "I", text.c_str());
}

std::vector<Log::Line> Log::Drain() {
    std::vector<Line> out;
    // The swap hands over the lines uncopied and leaves the store empty.
    out.swap(lines());
    return out;
}
const std::vector<Log::Line>& Log::Pending() { return lines(); }
void Log::SetEcho(bool on) { echo() = on; }

}  // namespace eng
