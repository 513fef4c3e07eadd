/*
 * Buys coins in one process, has it killed once the grant has been seen, then reads the same data
 * folder from a second process. The marker picture lies in that folder and comes after the coin
 * check in the script, so its appearance shows that the grant had already happened.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "KilledRun.h"
#include "ProgramRun.h"

namespace {

TEST(PurchaseKill, CoinsGrantedJustBeforeAKillAreThereAtTheNextStart) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / ("vpoker_purchase_kill_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    const auto marker = dir / "granted.png";
    // The grant, then a screenshot as the sign for the kill.
    const std::string buy = "start\nwait 3\ntap btnShop\nwait 1\ntap UIShopPanel/btnBuyCoin6\n"
                            "frames 1\nexpect-state coins 45020000\nscreenshot " + marker.string() + "\n";
    ASSERT_TRUE(KilledRun::AtMarker({"--headless", "--data-dir", dir.string()}, buy, marker).killed);
    const std::string check = ProgramRun::Script(
        std::to_string(getpid()) + "_vpoker_kill_check.vps", "start\nwait 3\nexpect-state coins 45020000\nexpect-settings simulatedStorePending absent\n");
    // Status 0 needs both the granted coins and the absence of a pending purchase.
    const ProgramRun run = ProgramRun::Of({"--headless", "--script", check, "--data-dir", dir.string()});
    EXPECT_EQ(run.status, 0) << run.err;
}

}  // namespace
