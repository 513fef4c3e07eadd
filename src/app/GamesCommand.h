#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// `vpoker games`: the thirty games in lobby order, one a line:
//   <LevelScene name> mode=<play mode> wild=<wild rank's CardType name> name="<display name>"
int RunGamesCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
