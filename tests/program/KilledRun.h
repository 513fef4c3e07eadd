#pragma once
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// Runs the real vpoker binary on a script and kills it (SIGKILL) once the
// script's last line has run and a marker file it wrote has appeared: the
// program ends there as a phone ends an app, with no step of its own and in
// the middle of whatever it was doing. The script comes through a pipe that
// is held open, so the program waits, in real time, for a line that never comes.
struct KilledRun {
    bool killed = false;  // the marker appeared and the kill ended the program
    std::string out;      // what it printed up to then

    static KilledRun AtMarker(std::vector<std::string> args, const std::string& script, const std::filesystem::path& marker) {
        const std::filesystem::path dir = marker.parent_path();
        std::filesystem::create_directories(dir);
        const auto pipe = dir / "script.fifo", outFile = dir / "killed.out";
        std::filesystem::remove(pipe);
        mkfifo(pipe.c_str(), 0600);
        args.insert(args.end(), {"--script", pipe.string()});
        const pid_t child = fork();
        if (child == 0) RunProgram(args, outFile);
        const int lines = open(pipe.c_str(), O_WRONLY);
        const bool written = lines >= 0 && write(lines, script.data(), script.size()) == static_cast<ssize_t>(script.size());
        int status = 0;
        const bool seen = written && WaitForMarker(child, marker, status);
        if (seen) kill(child, SIGKILL);
        if (lines >= 0) close(lines);
        if (seen || waitpid(child, &status, WNOHANG) == 0) waitpid(child, &status, 0);
        std::ifstream in(outFile);
        std::stringstream text;
        text << in.rdbuf();
        return {seen && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, text.str()};
    }

    // The value of the last "key=value" line the run printed; empty when none.
    std::string Last(const std::string& key) const {
        const std::string start = key + "=";
        std::string value;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind(start, 0) == 0) value = line.substr(start.size());
        return value;
    }

private:
    // Waits while the child lives: a sanitizer build on a busy machine may take minutes to get there.
    static bool WaitForMarker(pid_t child, const std::filesystem::path& marker, int& status) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(10);
        while (std::chrono::steady_clock::now() < giveUp) {
            if (std::filesystem::exists(marker)) return true;
            if (waitpid(child, &status, WNOHANG) == child) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    [[noreturn]] static void RunProgram(const std::vector<std::string>& args, const std::filesystem::path& outFile) {
        std::vector<char*> argv{const_cast<char*>(VPOKER_BINARY)};
        for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int none = open("/dev/null", O_WRONLY);
        dup2(out, STDOUT_FILENO);
        dup2(none, STDERR_FILENO);
        execv(VPOKER_BINARY, argv.data());
        _exit(127);
    }
};
