#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// The whole program behind main: the command line read, then the window, the
// headless driver or a subcommand. Bad arguments get one line on err and status 2.
int RunProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
