#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "app/RulesArguments.h"

// `vpoker analyze GAME [--level N]`: the return of perfect play per credit
// bet ("return=0.99543904"), then each row of the game's table in order as
// "<WinType> probability=<p> contribution=<c>", then "NONE probability=<p>".
// `vpoker analyze GAME --hand C1 C2 C3 C4 C5 [--level N]`: the 32 holds of the
// hand, best first, as "<one 0/1 per card, 1 = kept> ev=<pay per credit bet>".
inline constexpr unsigned kAnalyzeOptions = RulesArguments::kLevel | RulesArguments::kHand;
int RunAnalyzeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
