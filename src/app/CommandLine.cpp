/*
 * Turns the argument list into either a filled CommandLine or one error text. A first argument
 * without a leading dash makes the whole list a subcommand, whose own arguments are stored unread.
 * Otherwise one cursor walks the list: each option is taken in turn and pulls its value, if it
 * needs one, from the same cursor. Which options go together is checked only after the last one,
 * so --script may stand before or after --headless.
 */
#include "app/CommandLine.h"

#include "engine/services/Random.h"

namespace {

// Walks the options one by one; the first error stops it.
class OptionReader {
public:
    explicit OptionReader(const std::vector<std::string>& args) : args_(args) {}

    CommandLine::Parsed Read() {
        // Only the first argument can name a subcommand: in `--dev eval` the word eval reaches
        // Option and is refused as unexpected. An empty first argument has no dash either, so it
        // counts as a subcommand with an empty name.
        if (!args_.empty() && !args_[0].starts_with("-")) return Subcommand();
        // next_ moves on before Option runs, so it already points at a possible value. For
        // {"--seed", "7"} Option gets "--seed" with next_ at 1, Value returns "7" and leaves next_
        // at 2, which ends the loop.
        for (next_ = 0; next_ < args_.size() && error_.empty();) Option(args_[next_++]);
        // Skipped after an error, as CheckMode could replace the first message with its own.
        if (error_.empty()) CheckMode();
        if (!error_.empty()) return {std::nullopt, error_};
        return {line_, {}};
    }

private:
    CommandLine::Parsed Subcommand() {
        line_.mode = CommandLine::Mode::Subcommand;
        line_.subcommand = args_[0];
        line_.subcommandArgs.assign(args_.begin() + 1, args_.end());
        return {line_, {}};
    }

    void Option(const std::string& option) {
        if (option == "--help" || option == "-h") {
            help_ = true;
        } else if (option == "--headless") {
            headless_ = true;
        } else if (option == "--dev") {
            line_.dev = true;
        } else if (option == "--log") {
            line_.log = true;
        } else if (option == "--script") {
            if (auto value = Value(option)) line_.script = *value;
        } else if (option == "--record-audio") {
            if (auto value = Value(option)) line_.recordAudio = *value;
        } else if (option == "--data-dir") {
            if (auto value = Value(option)) line_.dataDir = *value;
        } else if (option == "--config") {
            if (auto value = Value(option)) line_.config = *value;
        } else if (option == "--seed") {
            if (auto value = Value(option)) {
                line_.seed = eng::Random::ParseSeed(*value);
                if (!line_.seed) error_ = "--seed needs a whole number of at least 0, not \"" + *value + "\"";
            }
        } else {
            error_ = option.starts_with("-") ? "unknown option " + option : "unexpected argument \"" + option + "\"";
        }
    }

    // Returns the argument after the option and steps past it, or sets error_ and leaves the
    // cursor alone. An empty argument or one starting with two dashes is no value, so `--script
    // --dev` gives "--script needs a value". A single dash is accepted, so "-5" gets through here
    // and is judged by whoever asked for it.
    std::optional<std::string> Value(const std::string& option) {
        if (next_ < args_.size() && !args_[next_].empty() && !args_[next_].starts_with("--")) return args_[next_++];
        error_ = option + " needs a value";
        return std::nullopt;
    }

    // Help is tested first, so `--help --headless` without a script still shows the help. If no
    // branch matches, the mode stays at its default, Window.
    void CheckMode() {
        if (help_) {
            line_.mode = CommandLine::Mode::Help;
        } else if (headless_) {
            line_.mode = CommandLine::Mode::Headless;
            if (!line_.script) error_ = "--headless needs --script FILE";
        } else if (line_.script) {
            error_ = "--script runs only with --headless";
        } else if (line_.recordAudio) {
            error_ = "--record-audio runs only with --headless";
        }
    }

    // A reference, so the caller's vector must outlive the reader; Parse uses the reader up within
    // one expression.
    const std::vector<std::string>& args_;
    std::size_t next_ = 0;
    CommandLine line_;
    bool headless_ = false, help_ = false;
    // Empty means no error so far; it is both the message and the signal that stops the loop in
    // Read.
    std::string error_;
};

}  // namespace

CommandLine::Parsed CommandLine::Parse(const std::vector<std::string>& args) { return OptionReader(args).Read(); }

const char* CommandLine::Usage() {
    return "usage: vpoker [--data-dir DIR] [--config FILE] [--seed N] [--dev]\n"
           "       vpoker --headless --script FILE [--data-dir DIR] [--config FILE] [--seed N] [--dev] [--log]\n"
           "                         [--record-audio FILE]\n"
           "       vpoker COMMAND ARGS...\n"
           "\n"
           "Without a command the game opens in a window.\n"
           "  --data-dir DIR   keep the progress (settings.db) in DIR instead of the user's data folder\n"
           "                   (~/.local/share/vpoker/ on Linux); a headless run without it keeps\n"
           "                   everything in memory\n"
           "  --config FILE    read the store and ad settings from FILE instead of vpoker.cfg beside the program\n"
           "  --seed N         start the random cards from N (headless: 0 unless given), so a run repeats\n"
           "  --dev            turn on the developer keys and the script command `force`\n"
           "  --headless       run without a window, on a simulated clock, driven by --script FILE\n"
           "                   (`help` in a script lists its commands; docs/driver.md tells all)\n"
           "  --log            headless: write the game's log on stderr as it is written, as the window does\n"
           "  --record-audio FILE  headless: play the sound through the window's mixer in real time into\n"
           "                   FILE (raw 32-bit float stereo, 44.1 kHz)\n"
           "  --help           this text; vpoker COMMAND --help tells about one command\n";
}
