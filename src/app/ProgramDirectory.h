#pragma once
#include <filesystem>

// The folder the running program was started from; its resources (the
// Sound folder) lie beside it. Empty when the system cannot say.
std::filesystem::path ProgramDirectory();
