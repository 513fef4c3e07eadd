/*
 * Puts a quoted shell command together, sends the child's two output streams to temporary files,
 * waits for it to end and hands back its status with the text of both. A test writes its commands
 * with Script first and passes the returned path to Of among the arguments.
 */
#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Runs the real vpoker binary with arguments and collects what it printed.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;

    static ProgramRun Of(const std::vector<std::string>& args) {
        // Named for this process and run: CTest runs test cases side by side.
        static int runs = 0;
        const std::string stem = "vpoker_run_" + std::to_string(getpid()) + "_" + std::to_string(++runs);
        const auto dir = std::filesystem::path(::testing::TempDir());
        const auto outFile = dir / (stem + ".out"), errFile = dir / (stem + ".err");
        std::string command = Quoted(VPOKER_BINARY);
        for (const auto& arg : args) command += " " + Quoted(arg);
        // Reading from /dev/null gives the child end of file at once, so it cannot wait for a
        // terminal.
        command += " >" + Quoted(outFile.string()) + " 2>" + Quoted(errFile.string()) + " </dev/null";
        const int raw = std::system(command.c_str());
        // A shell that did not exit normally gives -1. Both files must be read before they are
        // removed below.
        ProgramRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Read(outFile), Read(errFile)};
        std::filesystem::remove(outFile);
        std::filesystem::remove(errFile);
        return run;
    }

    // A script file in the test's temporary folder.
    static std::string Script(const std::string& name, const std::string& text) {
        const auto file = std::filesystem::path(::testing::TempDir()) / name;
        // The unnamed stream closes at the end of this statement, so the text is written before a
        // child opens the file.
        std::ofstream(file) << text;
        return file.string();
    }

private:
    static std::string Quoted(const std::string& arg) {
        std::string quoted = "'";
        // A quote cannot stand inside single quotes, so it closes them, adds an escaped one and
        // reopens: it's becomes 'it'\''s'.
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
