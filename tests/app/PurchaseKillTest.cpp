#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "ProgramRun.h"

namespace {

// Starts the program and kills it (SIGKILL) as soon as the file appears.
bool RunUntilFileThenKill(const std::vector<std::string>& args, const std::filesystem::path& file) {
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv{const_cast<char*>(VPOKER_BINARY)};
        for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execv(VPOKER_BINARY, argv.data());
        _exit(127);
    }
    // Waits while the child lives: a sanitizer build on a busy machine may take minutes to get there.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(10);
    bool seen = false;
    int status = 0;
    bool exited = false;
    while (!seen && !exited && std::chrono::steady_clock::now() < giveUp) {
        seen = std::filesystem::exists(file);
        exited = !seen && waitpid(child, &status, WNOHANG) == child;
        if (!seen && !exited) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (exited) return false;
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return seen && WIFSIGNALED(status);
}

TEST(PurchaseKill, CoinsGrantedJustBeforeAKillAreThereAtTheNextStart) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / ("vpoker_purchase_kill_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    const auto marker = dir / "granted.png";
    // The grant, a screenshot as the sign for the kill, then a long idle the kill cuts short.
    const std::string buy = ProgramRun::Script(std::to_string(getpid()) + "_vpoker_kill_buy.vps",
                                               "start\nwait 3\ntap btnShop\nwait 1\ntap UIShopPanel/btnBuyCoin6\n"
                                               "frames 1\nexpect-state coins 45020000\nscreenshot " +
                                                   marker.string() + "\nwait 86400\n");
    ASSERT_TRUE(RunUntilFileThenKill({"--headless", "--script", buy, "--data-dir", dir.string()}, marker));
    const std::string check = ProgramRun::Script(
        std::to_string(getpid()) + "_vpoker_kill_check.vps", "start\nwait 3\nexpect-state coins 45020000\nexpect-settings simulatedStorePending absent\n");
    const ProgramRun run = ProgramRun::Of({"--headless", "--script", check, "--data-dir", dir.string()});
    EXPECT_EQ(run.status, 0) << run.err;
}

}  // namespace
