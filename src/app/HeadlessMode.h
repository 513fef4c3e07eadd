#pragma once
#include <iosfwd>

#include "app/CommandLine.h"

// `vpoker --headless --script FILE`: the game without a window, frame by
// frame on a simulated clock, driven by the script. Without --data-dir the
// settings live in memory, so a script never touches a player's data; without
// --seed the random source starts from seed 0, so every run is the same.
int RunHeadless(const CommandLine& line, std::ostream& out, std::ostream& err);
