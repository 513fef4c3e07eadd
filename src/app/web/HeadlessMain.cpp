// The headless game as the browser build compiles it, run by Node.js on the
// real file system: the driver's scripts, their data folders and screenshots
// work as with the desktop program, so a fault of this target shows in them.
#include <iostream>

#include "app/Program.h"

int main(int argc, char** argv) { return RunProgram({argv + 1, argv + argc}, std::cout, std::cerr, ProgramBackends{}); }
