#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What the program was asked to do:
//   vpoker [--data-dir DIR] [--config FILE] [--seed N] [--dev]                 play in a window
//   vpoker --headless --script FILE [--data-dir DIR] [--config FILE] [--seed N] [--dev] [--log] [--record-audio FILE]
//   vpoker NAME ARGS...                                         a subcommand (eval, paytable)
//   vpoker --help
struct CommandLine {
    enum class Mode { Window, Headless, Subcommand, Help };
    Mode mode = Mode::Window;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> config;  // instead of vpoker.cfg beside the program
    std::optional<std::filesystem::path> script;
    // The headless run's sound, mixed as the window mixes it, in real time: raw 32-bit float stereo.
    std::optional<std::filesystem::path> recordAudio;
    std::optional<std::uint64_t> seed;
    bool dev = false;
    bool log = false;  // --log: a headless run writes the game's log on stderr, as the window does
    std::string subcommand;
    std::vector<std::string> subcommandArgs;  // everything after its name, as given

    struct Parsed;
    // The arguments after the program's name.
    static Parsed Parse(const std::vector<std::string>& args);
    // The usage lines and what each option does.
    static const char* Usage();
};

struct CommandLine::Parsed {
    std::optional<CommandLine> line;
    std::string error;  // one line, when line is empty
};
