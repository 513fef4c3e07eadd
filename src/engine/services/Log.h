#pragma once
#include <string>
#include <vector>

namespace eng {

// The debug log: plain lines at two levels. Lines are kept until drained so
// that the headless driver and tests can read what was written.
class Log {
public:
    enum class Level { Info, Error };
    struct Line {
        Level level;
        std::string text;
    };

    static void Info(const std::string& text);
    static void Error(const std::string& text);

    // The lines written since the last drain.
    static std::vector<Line> Drain();
    static const std::vector<Line>& Pending();
    // Echo every line to stderr as it is written (the windowed game does).
    static void SetEcho(bool echo);

private:
    static void Write(Level level, const std::string& text);
};

}  // namespace eng
