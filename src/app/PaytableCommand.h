#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "app/RulesArguments.h"

// `vpoker paytable GAME [--mode NormalPlay|MultiPlay|MultiStrike] [--bet COINS] [--level N]`:
// the game's pay table exactly as that mode's view (the game's own mode unless
// given) shows it at the bet (a rung of the ladder) and bet level (1 only for
// a game of the multi modes):
//   title=<the title>
//   wild=<the wild rank's CardType name>
//   <name>|<amount 1>|...|<amount 5>      one line per shown row, top first
//   marker=<the bet level whose column is marked>
inline constexpr unsigned kPaytableOptions = RulesArguments::kLevel | RulesArguments::kBet | RulesArguments::kMode;
int RunPaytableCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
