#pragma once
#include <string>

namespace plat {

// A message box with one line for the player, shown before (or without) the
// game's window; the line goes to stderr too.
void ShowErrorBox(const std::string& title, const std::string& line);

}  // namespace plat
