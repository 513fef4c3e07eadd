// The arguments of `analyze`, one per line of the input: an answer on one
// stream, and an answer that adds up (the chances of a table sum to one; the
// 32 holds of a hand, each once, best first).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "app/AnalyzeCommand.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The number after "name=" in the line; NaN when there is none.
double Field(const std::string& line, const std::string& name) {
    const std::size_t at = line.find(name + "=");
    if (at == std::string::npos) return NAN;
    return std::strtod(line.c_str() + at + name.size() + 1, nullptr);
}

void CheckTable(const std::vector<std::string>& lines) {
    if (lines.empty() || lines[0].rfind("return=", 0) != 0 || !(Field(lines[0], "return") > 0)) std::abort();
    double chances = 0, contributions = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const double chance = Field(lines[i], "probability");
        if (!(chance >= 0 && chance <= 1)) std::abort();
        chances += chance;
        if (lines[i].rfind("NONE ", 0) != 0) contributions += Field(lines[i], "contribution");
    }
    if (std::fabs(chances - 1) > 1e-6 || std::fabs(contributions - Field(lines[0], "return")) > 1e-6) std::abort();
}

void CheckHolds(const std::vector<std::string>& lines) {
    if (lines.size() != 32) std::abort();
    std::set<std::string> holds;
    double previous = INFINITY;
    for (const auto& line : lines) {
        const std::string hold = line.substr(0, line.find(' '));
        if (hold.size() != 5 || hold.find_first_not_of("01") != std::string::npos) std::abort();
        holds.insert(hold);
        const double ev = Field(line, "ev");
        if (!(ev >= 0 && ev <= previous)) std::abort();
        previous = ev;
    }
    if (holds.size() != 32) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> args = WordsOf(data, size);
    std::ostringstream out, err;
    const int status = RunAnalyzeCommand(args, out, err);
    if ((status == 0) != err.str().empty()) std::abort();
    if (status != 0) {
        if (!out.str().empty() || Lines(err.str()).size() != 1) std::abort();
        return 0;
    }
    bool hand = false;
    for (const auto& arg : args) hand = hand || arg == "--hand";
    if (hand) {
        CheckHolds(Lines(out.str()));
    } else {
        CheckTable(Lines(out.str()));
    }
    return 0;
}
