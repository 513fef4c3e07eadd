#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessMode.h"

// What a build of the program adds to its rules commands and its headless
// driver; the browser's headless build under Node.js has neither.
struct ProgramBackends {
    std::function<int(const CommandLine&)> runWindow;  // none: asking for a window is refused
    AudioRecorder openRecorder;                         // none: --record-audio is refused
};

// The whole program behind main: the command line read, then the window, the
// headless driver or a subcommand. Bad arguments get one line on err and status 2.
int RunProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               const ProgramBackends& backends);
// The desktop's program: a window and a sound recorder from SDL.
int RunProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
