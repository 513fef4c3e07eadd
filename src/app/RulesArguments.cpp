/*
 * Turns a subcommand's arguments into a RulesRequest or one line of error. Parse hands them to a
 * Reader, which takes the game from the first argument and then walks the rest, each option
 * fetching its own value through a shared index. The first error ends the walk, and no request is
 * given back with it. LevelProblem is a separate check that Parse does not make, since it depends
 * on the game's own mode.
 */
#include "app/RulesArguments.h"

#include <charconv>
#include <set>

#include "game/poker/ModeOfGame.h"

namespace {
// Names of LevelScene values below this one are refused as games, so the order of that enum
// matters here.
constexpr int kFirstGame = static_cast<int>(LevelScene::JACKS_OR_BETTER);

std::optional<std::int64_t> ParseWhole(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that is no digit, so "5x" reads as 5 but leaves stop
    // before end and is refused. A number too large for 64 bits comes back as an error, and a
    // leading "+" is not accepted.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Reads one argument list once. It keeps a reference to the list, so the list must outlive it, and
// error_ doubles as the stop signal: empty means all is well so far.
class Reader {
public:
    Reader(const std::vector<std::string>& args, unsigned allowed) : args_(args), allowed_(allowed) {}

    RulesArguments::Parsed Read() {
        if (args_.empty() || args_[0].starts_with("--")) return Fail("needs a game first, such as JACKS_OR_BETTER");
        Game(args_[0]);
        // next_ moves past an argument before Argument handles it, so Value finds the option's
        // value at next_ and can step over it. For "--bet 200" the loop takes index 1, Value takes
        // 2, and the loop goes on at 3.
        for (next_ = 1; next_ < args_.size() && error_.empty();) Argument(args_[next_++]);
        if (!error_.empty()) return {std::nullopt, error_};
        return {request_, {}};
    }

private:
    RulesArguments::Parsed Fail(std::string error) { return {std::nullopt, std::move(error)}; }

    void Game(const std::string& name) {
        const auto game = EnumFromName<LevelScene>(name);
        if (!game || static_cast<int>(*game) < kFirstGame)
            error_ = "unknown game " + Quoted(name) + " (a game is named as JACKS_OR_BETTER or DEUCES_WILD)";
        else
            request_.game = *game;
    }

    void Argument(const std::string& argument) {
        // Only "--" marks an option, so cards, and even "-5", land in rest in the order given.
        if (!argument.starts_with("--")) return request_.rest.push_back(argument);
        if (argument == "--level" && Allowed(RulesArguments::kLevel, argument)) return Level(Value(argument));
        if (argument == "--bet" && Allowed(RulesArguments::kBet, argument)) return Bet(Value(argument));
        if (argument == "--mode" && Allowed(RulesArguments::kMode, argument)) return Mode(Value(argument));
        if (argument == "--hand" && Allowed(RulesArguments::kHand, argument)) {
            // A flag without a value: the cards after it are collected in rest like other plain
            // arguments.
            request_.hand = true;
            return;
        }
        // Reached also when Allowed has just reported a repeated option; the check keeps that
        // message from being overwritten.
        if (error_.empty()) error_ = "unknown option " + argument;
    }

    bool Allowed(RulesArguments::Option option, const std::string& name) {
        // Leaves error_ empty, so an option this command doesn't take ends up reported as unknown.
        if (!(allowed_ & option)) return false;
        if (seen_.insert(name).second) return true;
        error_ = name + " given twice";
        return false;
    }

    std::optional<std::string> Value(const std::string& option) {
        // A following option is not swallowed as the value: "--bet --level 2" fails with "--bet
        // needs a value". "--bet -5" does pass -5 on, and Bet then refuses it.
        if (next_ < args_.size() && !args_[next_].starts_with("--")) return args_[next_++];
        error_ = option + " needs a value";
        return std::nullopt;
    }

    void Level(const std::optional<std::string>& text) {
        if (!text) return;
        const auto level = ParseWhole(*text);
        // The range is checked on the 64-bit value, so the narrowing to int below can't lose
        // anything.
        if (!level || *level < 1 || *level > 5)
            error_ = "--level must be a bet level from 1 to 5, not " + Quoted(*text);
        else
            request_.level = static_cast<int>(*level);
    }

    void Bet(const std::optional<std::string>& text) {
        if (!text) return;
        const auto bet = ParseWhole(*text);
        if (!bet || *bet <= 0)
            error_ = "--bet must be a positive whole number of coins, not " + Quoted(*text);
        else
            request_.bet = *bet;
    }

    void Mode(const std::optional<std::string>& text) {
        if (!text) return;
        const auto mode = EnumFromName<PlayMode>(*text);
        if (!mode)
            error_ = "unknown mode " + Quoted(*text) + " (NormalPlay, MultiPlay or MultiStrike)";
        else
            request_.mode = *mode;
    }

    const std::vector<std::string>& args_;
    unsigned allowed_;
    std::size_t next_ = 1;
    std::set<std::string> seen_;
    RulesRequest request_;
    std::string error_;
};
}  // namespace

std::string RulesArguments::Help(unsigned options) {
    struct Described {
        Option option;
        const char* text;
    };
    static constexpr Described kDescribed[]{
        {kLevel,
         "  --level N    the bet level, 1 to 5: the table's BET button (BET 1 ... BET 5), which picks\n"
         "               the column of the pay table; a round costs the bet times the level (default 1;\n"
         "               a game of the multi modes is paid at level 1 only)\n"},
        {kBet,
         "  --bet COINS  the bet the CHOOSE BET panel sets, in coins per credit (default 100)\n"},
        {kMode,
         "  --mode MODE  NormalPlay (one hand), MultiPlay (5 to 25 hands from one hold) or\n"
         "               MultiStrike (four strike levels paying x1, x2, x4, x8) (default: the game's own)\n"},
        {kHand, "  --hand       the five cards that follow are a dealt hand to judge\n"},
    };
    std::string help;
    for (const Described& described : kDescribed)
        if (options & described.option) help += described.text;
    return help;
}

std::string RulesArguments::LevelProblem(const RulesRequest& request) {
    const PlayMode mode = ModeOfGame(request.game);
    if (mode == PlayMode::NormalPlay || request.level == 1) return {};
    return std::string(EnumName(request.game)) + " is a " + std::string(EnumName(mode)) +
           " game, whose machine pays bet level 1 only (not --level " + std::to_string(request.level) + ")";
}

RulesArguments::Parsed RulesArguments::Parse(const std::vector<std::string>& args, unsigned allowedOptions) {
    return Reader(args, allowedOptions).Read();
}
