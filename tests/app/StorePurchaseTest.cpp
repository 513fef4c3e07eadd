/*
 * Buys coin packs in scripted runs of the game and checks what is granted, logged and left in the
 * settings. A tap on a buy button brings up the sandbox sheet, which the fixture sets to confirm
 * by itself, so one frame later the coins are there; a script line can make it cancel or wait
 * instead. Purchases can also arrive without a tap, through `deliver` or an entry left in the
 * settings from before the start, and these are granted in the same way. Most totals build on the
 * 20,000 coins of a new player, so each expected figure shows which packs were paid and how often.
 */
#include <gtest/gtest.h>

#include "StoreRunFixture.h"
#include "game/presentation/AnimTool.h"
#include "game/store/IAPManager.h"
#include "platform/sim/PurchaseSimulator.h"

namespace {

class StorePurchase : public StoreRunFixture {
protected:
    // Counts the flying coins on screen. The list may hold empty entries and coins that are
    // switched off, so both are passed over.
    int ActiveCoins() const {
        int active = 0;
        for (const auto& coin : AnimTool::instance()->listCoinTrans) active += coin && coin->activeSelf();
        return active;
    }
};

TEST_F(StorePurchase, TheLargestPackGrantsItsCoinsOnceWithTenFlyingCoins) {
    Run(kToLobby);
    int completed = 0;
    // Added after the first Run, because that call is what builds the game. The counter must stay
    // at 1 to the end of the test, which is how a second delivery would show.
    IAPManager::instance()->del_OnPurchaseComplete.Add([&] { ++completed; });
    // The product and price are read before any frame passes, while the sheet is still up; the
    // next frame confirms it and brings 20,000 + 45,000,000 coins.
    Run("expect-state purchasesInitialized 1\n"
        "tap btnShop\nwait 1\n"
        "tap UIShopPanel/btnBuyCoin6\n"
        "expect SandboxPurchaseSheet/sheet/txtProduct text \"45,000,000 COINS\"\n"
        "expect SandboxPurchaseSheet/sheet/txtPrice text $49.99\n"
        "frames 1\n"
        "expect-state coins 45020000\n");
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(ActiveCoins(), 10);
    EXPECT_EQ(LoggedLines("kp_coin6"), 1);
    // The purchase is final: nothing is delivered again.
    Run("wait 3\nexpect-state coins 45020000\nexpect-settings simulatedStorePending absent\n");
    EXPECT_EQ(completed, 1);
}

TEST_F(StorePurchase, EveryPackGrantsTheCoinsOfItsButton) {
    struct Case {
        const char* button;
        long long coins;
    };
    const Case cases[] = {{"UIShopPanel/btnBuyCoin1", 150'000}, {"UIShopPanel/btnBuyCoin2", 420'000},
                          {"UIShopPanel/btnBuyCoin3", 1'050'000}, {"UIShopPanel/btnBuyCoin4", 3'600'000},
                          {"UIShopPanel/btnBuyCoin5", 15'000'000}};
    Run(kToLobby);
    // A running total, as all packs are bought in one game: 170,000 after the first, 590,000 after
    // the second, and 20,240,000 after the fifth.
    long long coins = 20'000;
    for (const Case& c : cases) {
        coins += c.coins;
        // Closing the shop opens the video offer, which has to be closed too before the shop
        // button can be used for the next pack.
        Run("tap btnShop\nwait 1\ntap " + std::string(c.button) + "\nframes 1\nexpect-state coins " +
            std::to_string(coins) + "\ntap UIShopPanel/btnClose\nwait 1\ntap objVideoPanel/btnClose\n");
    }
}

// `purchases hold` stands before the start, so the game comes up with a store that has not
// answered. Until it does, the button shows BUY instead of a price, and a tap is only logged.
TEST_F(StorePurchase, ABuyBeforeTheServiceAnswersChangesNothing) {
    Run("purchases hold\n" + std::string(kToLobby) +
        "expect-state purchasesInitialized 0\n"
        "tap btnShop\nwait 1\n"
        "expect UIShopPanel/btnBuyCoin1/imgPrice/txtPrice text BUY\n"
        "tap UIShopPanel/btnBuyCoin1\nwait 1\n"
        "expect-state coins 20000\n"
        "expect-log \"Purchase is fail, no initialize.\"\n");
    EXPECT_FALSE(simulators.purchases->sheetShowing());
    // Answered late, the store sells from then on.
    Run("purchases ready\nframes 2\nexpect-state purchasesInitialized 1\n"
        "tap UIShopPanel/btnBuyCoin1\nframes 1\nexpect-state coins 170000\n");
}

TEST_F(StorePurchase, AFailedInitialisationIsLoggedWithItsReason) {
    Run("purchases fail AppNotKnown\n" + std::string(kToLobby) + "expect-state purchasesInitialized 0\n");
    EXPECT_EQ(LoggedLines("Initializ failed: AppNotKnown"), 1);
}

TEST_F(StorePurchase, ACancelledPurchaseGrantsNothing) {
    // The answer is set before the tap, because the sheet would otherwise confirm on its own.
    Run(std::string(kToLobby) +
        "purchase-answer cancel\n"
        "tap btnShop\nwait 1\ntap UIShopPanel/btnBuyCoin2\nwait 1\n"
        "expect-state coins 20000\n");
    EXPECT_EQ(LoggedLines("'kp_coin2' Purchase is fail: UserCancelled"), 1);
    EXPECT_FALSE(simulators.purchases->sheetShowing());
}

TEST_F(StorePurchase, TheSheetWaitsForTheTapOfThePlayer) {
    // With `wait` the sheet stays up through the 2 s and nothing is granted. The tap on the
    // largest pack beneath must be lost: the final 1,070,000 is 20,000 plus the third pack's
    // 1,050,000 alone.
    Run(std::string(kToLobby) + "purchase-answer wait\n" +
        "tap btnShop\nwait 1\ntap UIShopPanel/btnBuyCoin3\nwait 2\n"
        "expect SandboxPurchaseSheet/sheet/notice/txtNotice text \"Test purchase: no money is charged\"\n"
        "expect-state coins 20000\n"
        // The store under the sheet takes no taps.
        "tap UIShopPanel/btnBuyCoin6\nframes 1\nexpect-state coins 20000\n"
        "tap SandboxPurchaseSheet/sheet/btnConfirm\nframes 1\n"
        "expect-state coins 1070000\n");
    EXPECT_FALSE(simulators.purchases->sheetShowing());
}

TEST_F(StorePurchase, ADeliveredIdentifierOutsideTheCatalogueGrantsNothingAndIsAnsweredComplete) {
    // The unknown identifier has to be cleared from the settings although it pays nothing, or it
    // would come back at each start. The second delivery shows that the store still works
    // afterwards: a known pack adds 1,750,000.
    Run(std::string(kToLobby) + "deliver kp_coin99\nframes 1\nexpect-state coins 20000\n"
                                "expect-settings simulatedStorePending absent\n"
                                "expect-log \"simulatedStorePending = \\\"kp_coin99\\\" names no product of this store\"\n"
                                "deliver kp_christmascoin2\nframes 1\nexpect-state coins 1770000\n");
}

TEST_F(StorePurchase, ClosingTheStoreOffersTheVideoAndInTheSeasonTheChristmasPacks) {
    // The clock is set to June, so closing the shop brings only the video offer; the December run
    // is in the test below.
    Run("clock 2026-06-01 12:00:00\n" + std::string(kToLobby) +
        "expect UIChristmasPromotionPanel active 0\n"
        "tap btnShop\nwait 1\ntap UIShopPanel/btnClose\nwait 1\n"
        "expect objVideoPanel active 1\nexpect objVideoPanel/txtVideoReward text \"Reward 3,000\"\n"
        "expect UIChristmasPromotionPanel active 0\n");
}

TEST_F(StorePurchase, TheChristmasPanelSellsItsPacksInTheSeason) {
    // In December the panel opens on reaching the lobby, without a tap. Its first pack adds
    // 250,000 coins, and after being closed it returns beside the video offer when the shop
    // closes.
    Run("clock 2026-12-24 18:00:00\n" + std::string(kToLobby) +
        "expect UIChristmasPromotionPanel active 1\n"
        "expect UIChristmasPromotionPanel/btnBuyChristmasCoin1/imgPrice/txtPrice text $0.99\n"
        "tap UIChristmasPromotionPanel/btnBuyChristmasCoin1\nframes 1\nexpect-state coins 270000\n"
        "tap UIChristmasPromotionPanel/btnClose\nwait 1\nexpect UIChristmasPromotionPanel active 0\n"
        "tap btnShop\nwait 1\ntap UIShopPanel/btnClose\nwait 1\n"
        "expect UIChristmasPromotionPanel active 1\nexpect objVideoPanel active 1\n");
}

TEST_F(StorePurchase, APurchaseTheGameHasNotAnsweredIsDeliveredAgainAtTheNextStart) {
    // Left by a kill between the store's delivery and the grant.
    store->SetString(plat::PurchaseSimulator::kPendingKey, "kp_coin1\n");
    Run(std::string(kToLobby) + "expect-state coins 170000\nexpect-settings simulatedStorePending absent\n");
}

TEST_F(StorePurchase, APopupSellsThroughTheStoreAndAnyGrantClosesEveryPopup) {
    // A Thursday past the first week: the limited offer sells the largest pack.
    Run("clock 2026-03-12 10:00:00\n" + std::string(kToLobby) +
        "tap btnDeals\nwait 1\nexpect GO_Limited active 1\n"
        "tap GO_Limited/btnBuy\nframes 1\n"
        "expect-state coins 45020000\nexpect GO_Limited active 0\nwait 0.3\nexpect mask active 0\n"
        "tap btnDeals\nwait 1\nexpect GO_Limited active 1\n"
        "deliver kp_coin1\nframes 1\nexpect-state coins 45170000\nexpect GO_Limited active 0\n");
}

}  // namespace
