// Under Node.js /proc/self/exe names the node binary; the program is its
// script, so the files that sit beside the program sit beside the script.
#include <emscripten.h>

#include <string>

#include "app/ProgramDirectory.h"

namespace {
EM_JS(int, ScriptFolderBytes, (), { return lengthBytesUTF8(__dirname) + 1; });
EM_JS(void, CopyScriptFolder, (char* into, int bytes), { stringToUTF8(__dirname, into, bytes); });
}  // namespace

std::filesystem::path ProgramDirectory() {
    std::string folder(static_cast<std::size_t>(ScriptFolderBytes()), '\0');
    CopyScriptFolder(folder.data(), static_cast<int>(folder.size()));
    folder.resize(folder.find('\0'));
    return folder;
}
