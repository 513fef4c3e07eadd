#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/poker/LevelScene.h"
#include "game/poker/PlayMode.h"

// What a command that prints the rules was asked: a game (a LevelScene name
// of one of the thirty games), the options it allows, each at most once and
// anywhere after the game, and the other arguments in order.
struct RulesRequest {
    LevelScene game = LevelScene::JACKS_OR_BETTER;
    int level = 1;                         // --level: the bet level curBetId, 1-5 (the table's BET button)
    std::int64_t bet = 100;                // --bet: coins per credit, positive (the CHOOSE BET amount)
    std::optional<PlayMode> mode;          // --mode; the game's own mode when not given
    bool hand = false;                     // --hand: the other arguments are a hand
    std::vector<std::string> rest;
};

class RulesArguments {
public:
    enum Option : unsigned { kLevel = 1, kBet = 2, kMode = 4, kHand = 8 };

    struct Parsed {
        std::optional<RulesRequest> request;
        std::string error;  // one line naming the problem, when request is empty
    };

    static Parsed Parse(const std::vector<std::string>& args, unsigned allowedOptions);
    // What each of the options means, one "  --level N   ..." line (or more) each, in the game's words.
    static std::string Help(unsigned options);
    // A game of the multi modes is paid at bet level 1 only, so it is asked about at level 1 only:
    // the line naming that rule, or empty.
    static std::string LevelProblem(const RulesRequest& request);
};
