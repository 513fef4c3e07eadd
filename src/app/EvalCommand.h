#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "app/RulesArguments.h"

// `vpoker eval GAME [--level N] [--bet COINS] C1 C2 C3 C4 C5`: every win the
// five cards make in the game, in the order the rules list them, as
// "<WinType> <coins>", then "best <WinType> <coins>". A card is a rank (2-9,
// T or 10, J, Q, K, A) and a suit s, h, c or d (suits 0-3).
inline constexpr unsigned kEvalOptions = RulesArguments::kLevel | RulesArguments::kBet;
int RunEvalCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
