#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/poker/CardData.h"
#include "game/poker/Hands.h"
#include "game/poker/LevelScene.h"
#include "game/poker/PlayMode.h"

namespace poker {

// A round from its charge to its end, as the store keeps it: what a table
// needs to show the same round again after the program ended in the middle of
// it, with its draw fixed once DRAW is pressed so a restart never draws anew.
struct RoundRecord {
    LevelScene game = LevelScene::JACKS_OR_BETTER;
    PlayMode mode = PlayMode::NormalPlay;
    std::int64_t bet = 0;   // coins per credit
    int betId = 1;          // the single-hand multiplier
    int hands = 1;          // the hands in play: more than one only in multi-hand
    int strike = 0;         // multi-strike: the level in play, 0 at the bottom
    std::int64_t strikeWin = 0;  // multi-strike: won on the levels below
    bool freePass = false;  // multi-strike: found while the level in play was dealt
    // Hands forced by the developer's test tool, which may repeat a card and replace a held one.
    bool forced = false;
    std::optional<Hand> dealt;  // none only between two strike levels
    Holds held{};
    std::optional<Hand> drawn;     // the hand the draw ends with, once DRAW is pressed
    std::vector<Hand> extraDrawn;  // multi-hand: each extra hand as the draw ends it
    std::vector<Hand> levelsBelow;  // multi-strike: each level below as its draw ended it

    // One line of name=value fields.
    std::string Encode() const;
    // The record the line holds, or why it holds none.
    struct Decoded;
    static Decoded Decode(const std::string& text);
};

struct RoundRecord::Decoded {
    std::optional<RoundRecord> record;
    std::string error;
};

}  // namespace poker
