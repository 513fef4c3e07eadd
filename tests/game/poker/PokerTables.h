#pragma once
// The rules of a game straight from the core, and cards written the way
// players write them ("As", "Td", "10h"): no runtime, no table.
#include <string>
#include <utility>

#include "game/poker/Evaluator.h"
#include "game/poker/HandText.h"
#include "game/poker/PayTableCatalogue.h"

inline GameTable TableOf(LevelScene game) { return PayTableCatalogue::GetBuilder(game)(); }

inline poker::Evaluator RulesOf(LevelScene game) {
    GameTable table = TableOf(game);
    return {std::move(table.rows), table.wild};
}

// Five cards; a card may repeat, as the test tool's forced hands do.
inline poker::Hand HandFrom(const std::string& text) {
    return HandText::Parse(text, HandText::Repeats::Allowed).AsHand();
}
