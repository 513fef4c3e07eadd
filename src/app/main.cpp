/*
 * Passes the arguments after the program name to RunProgram and returns its status.
 */
#include <iostream>

#include "app/Program.h"

int main(int argc, char** argv) { return RunProgram({argv + 1, argv + argc}, std::cout, std::cerr); }
