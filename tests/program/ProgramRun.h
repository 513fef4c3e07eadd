#pragma once
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

// Runs the real vpoker binary with arguments and collects what it printed.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;

    static ProgramRun Of(const std::vector<std::string>& args) {
        static int runs = 0;
        const std::string stem = "run_" + std::to_string(++runs);
        const auto outFile = Folder() / (stem + ".out"), errFile = Folder() / (stem + ".err");
        std::string command = Quoted(VPOKER_BINARY);
        for (const auto& arg : args) command += " " + Quoted(arg);
        command += " >" + Quoted(outFile.string()) + " 2>" + Quoted(errFile.string()) + " </dev/null";
        const int raw = std::system(command.c_str());
        ProgramRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Read(outFile), Read(errFile)};
        std::filesystem::remove(outFile);
        std::filesystem::remove(errFile);
        return run;
    }

    // A script file in this test program's own temporary folder.
    static std::string Script(const std::string& name, const std::string& text) {
        const auto file = Folder() / name;
        std::ofstream(file) << text;
        return file.string();
    }

    // A folder of this test program's own: CTest runs test cases, and
    // developers whole test runs, side by side.
    static const std::filesystem::path& Folder() {
        static const testsupport::TempFolder folder("vpoker-run");
        return folder.path();
    }

private:
    static std::string Quoted(const std::string& arg) {
        std::string quoted = "'";
        for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return quoted + "'";
    }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};
