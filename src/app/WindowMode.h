#pragma once
#include "app/CommandLine.h"

// `vpoker`: the game in a window until it is closed. The settings are kept
// in --data-dir, or in the user's data folder. Status 1 when no window opens.
int RunWindow(const CommandLine& line);
