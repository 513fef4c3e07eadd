/*
 * Tests the simulated shop and the simulated ad network by running the game's runtime with short
 * text commands. A pump added to the runtime drives both simulators, so most answers come on a
 * later frame and not inside the call that asked for them; the tests therefore check before and
 * after running frames. A listener writes down what the shop reports, as text and in order. An
 * unfinished purchase is kept in the game's settings, which is how it outlives one simulator and
 * reaches the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeadlessFixture.h"
#include "platform/sim/AdSimulator.h"
#include "platform/sim/PurchaseSimulator.h"
#include "platform/sim/SimulatorPump.h"

namespace {

// What the store told the game, in order.
class RecordingListener final : public eng::IStoreListener {
public:
    // Keeps a plain pointer to the controller without owning it, so it may be used only while the
    // simulator behind it lives.
    void OnInitialized(eng::IStoreController& c, eng::IExtensionProvider&) override {
        controller = &c;
        heard.push_back("initialized");
    }
    void OnInitializeFailed(eng::InitializationFailureReason reason) override {
        heard.push_back(std::string("init failed ") + eng::ReasonName(reason));
    }
    // The returned answer decides what becomes of the purchase: Complete ends it, Pending leaves
    // it to be delivered again. Tests set `answer` before the delivery.
    eng::PurchaseProcessingResult ProcessPurchase(const eng::PurchaseEventArgs& args) override {
        heard.push_back("delivered " + args.purchasedProduct.definition.id);
        return answer;
    }
    // Joins product and reason into one entry, such as "failed pack ExistingPurchasePending", so
    // that whole histories compare as lists of strings.
    void OnPurchaseFailed(const eng::Product& product, eng::PurchaseFailureReason reason) override {
        heard.push_back("failed " + product.definition.id + " " + eng::ReasonName(reason));
    }

    // Null until initialisation has succeeded; a test that buys something has to call Initialize()
    // first.
    eng::IStoreController* controller = nullptr;
    eng::PurchaseProcessingResult answer = eng::PurchaseProcessingResult::Complete;
    std::vector<std::string> heard;
};

class StoreSimulators : public HeadlessFixture {
protected:
    void SetUp() override {
        // The base class goes first, as the lines after it use the runtime.
        HeadlessFixture::SetUp();
        // The pump shares the simulators with the fixture, so a test can change their answers
        // between frames.
        runtime.AddSystem(std::make_unique<plat::SimulatorPump>(purchases, ads));
        Run("start\n");
        configuration.AddProduct("pack", eng::ProductType::Consumable);
        // Asked for by the game but absent from the simulator's catalogue, to show the difference
        // between the two lists.
        configuration.AddProduct("unlisted", eng::ProductType::Consumable);
    }
    void Frames(int n) { Run("frames " + std::to_string(n) + "\n"); }
    // Runs the one frame on which the answer arrives, so on return the listener has its
    // controller, unless the simulator was told to hold or fail.
    void Initialize() {
        purchases->Initialize(listener, configuration);
        Frames(1);
    }

    std::shared_ptr<plat::PurchaseSimulator> purchases = std::make_shared<plat::PurchaseSimulator>(
        std::vector<plat::SimulatedProduct>{{"pack", "1,000 COINS", "$1.00"}}, eng::AppStore::GooglePlay);
    std::shared_ptr<plat::AdSimulator> ads = std::make_shared<plat::AdSimulator>(true);
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
    eng::PurchaseConfiguration configuration;
};

using Heard = std::vector<std::string>;

// While held, the request stays silent for three frames. Setting the answer to Fail releases it,
// but even then the listener hears of it on the next frame and not inside the setter.
TEST_F(StoreSimulators, InitialisationIsAnsweredOnTheNextFrameAsConfigured) {
    purchases->SetInitAnswer(plat::PurchaseSimulator::InitAnswer::Hold);
    purchases->Initialize(listener, configuration);
    Frames(3);
    EXPECT_TRUE(listener->heard.empty());
    purchases->SetInitAnswer(plat::PurchaseSimulator::InitAnswer::Fail,
                             eng::InitializationFailureReason::NoProductsAvailable);
    EXPECT_TRUE(listener->heard.empty());
    Frames(1);
    EXPECT_EQ(listener->heard, Heard{"init failed NoProductsAvailable"});
    EXPECT_FALSE(purchases->initialized());
}

TEST_F(StoreSimulators, SellsOnlyWhatItsCatalogueLists) {
    Initialize();
    ASSERT_NE(listener->controller, nullptr);
    EXPECT_TRUE(listener->controller->WithID("pack")->availableToPurchase);
    EXPECT_EQ(listener->controller->WithID("pack")->metadata.localizedPriceString, "$1.00");
    EXPECT_FALSE(listener->controller->WithID("unlisted")->availableToPurchase);
    // A product that was never configured gives no product at all, whereas "unlisted" gives one
    // that can't be bought.
    EXPECT_FALSE(listener->controller->WithID("never asked for"));
    EXPECT_EQ(purchases->appStore(), eng::AppStore::GooglePlay);
}

TEST_F(StoreSimulators, TheSheetAnswersOnTheNextFrameAndRefusesASecondPurchaseMeanwhile) {
    purchases->SetSheetAnswer(plat::PurchaseSimulator::SheetAnswer::Confirm);
    Initialize();
    // A copy, so the purchase does not depend on the controller's own object.
    const eng::Product pack = *listener->controller->WithID("pack");
    listener->controller->InitiatePurchase(pack);
    // The second request comes while the sheet is still open. Its refusal also waits for the frame
    // and is heard after the delivery of the first, although the first is answered no sooner than
    // the sheet.
    listener->controller->InitiatePurchase(pack);
    EXPECT_TRUE(purchases->sheetShowing());
    EXPECT_EQ(listener->heard, Heard{"initialized"});
    Frames(1);
    EXPECT_EQ(listener->heard, (Heard{"initialized", "delivered pack", "failed pack ExistingPurchasePending"}));
    EXPECT_FALSE(purchases->sheetShowing());
    // The listener answered Complete, so nothing may be left over for a later run to deliver
    // again.
    EXPECT_FALSE(eng::Settings::Store().HasKey(plat::PurchaseSimulator::kPendingKey));
}

TEST_F(StoreSimulators, APurchaseLeftPendingIsDeliveredAgainAtTheNextInitialisation) {
    listener->answer = eng::PurchaseProcessingResult::Pending;
    Initialize();
    // Hands the purchase over without a sheet. The Pending answer leaves its key in the settings,
    // where the next simulator finds it.
    purchases->Deliver("pack");
    EXPECT_TRUE(eng::Settings::Store().HasKey(plat::PurchaseSimulator::kPendingKey));
    // The next run: a new store on the same settings.
    auto next = std::make_shared<plat::PurchaseSimulator>(std::vector<plat::SimulatedProduct>{}, eng::AppStore::NotSpecified);
    auto again = std::make_shared<RecordingListener>();
    // The new simulator needs a pump of its own to get frames; there are no ads in this one. Its
    // catalogue is empty, so the delivery below rests on the saved entry and not on what is for
    // sale.
    runtime.AddSystem(std::make_unique<plat::SimulatorPump>(next, nullptr));
    next->Initialize(again, configuration);
    Frames(1);
    EXPECT_EQ(again->heard, (Heard{"initialized", "delivered pack"}));
    // The second listener keeps the default answer, Complete, and that clears the saved entry.
    EXPECT_FALSE(eng::Settings::Store().HasKey(plat::PurchaseSimulator::kPendingKey));
}

TEST_F(StoreSimulators, AdsLoadAMomentAfterAPreloadOnlyWithFill) {
    ads->SetFill(false);
    ads->CacheInterstitial(eng::IAdNetwork::kMainMenu);
    // Twice as long as a load needs further down, so the ad is missing for want of fill and not
    // for want of time.
    Run("wait 2\n");
    EXPECT_FALSE(ads->HasInterstitial(eng::IAdNetwork::kMainMenu));
    ads->SetFill(true);
    int loaded = 0;
    auto token = ads->didCacheRewardedVideo.Subscribe([&](const std::string&) { ++loaded; });
    ads->CacheInterstitial(eng::IAdNetwork::kMainMenu);
    ads->CacheRewardedVideo(eng::IAdNetwork::kMainMenu);
    // Checks both sides of the loading time: after 0.9 seconds there is no ad, after 0.9 + 0.2 =
    // 1.1 seconds there is.
    Run("wait 0.9\n");
    EXPECT_FALSE(ads->HasRewardedVideo(eng::IAdNetwork::kMainMenu));
    Run("wait 0.2\n");
    EXPECT_TRUE(ads->HasInterstitial(eng::IAdNetwork::kMainMenu));
    EXPECT_TRUE(ads->HasRewardedVideo(eng::IAdNetwork::kMainMenu));
    // The interstitial loaded too, but this event belongs to rewarded videos, so the count is 1
    // and not 2.
    EXPECT_EQ(loaded, 1);
}

TEST_F(StoreSimulators, ARewardedVideoPaysOnlyWhenWatchedToTheEndAndIsUsedUpByShowing) {
    int rewards = 0;
    auto token = ads->didCompleteRewardedVideo.Subscribe([&](const std::string&, int) { ++rewards; });
    // The first round breaks off and the second watches to the end, so one reward in total can't
    // come from the wrong round unnoticed by much: the broken one is also the shorter.
    for (bool watched : {false, true}) {
        ads->CacheRewardedVideo(eng::IAdNetwork::kMainMenu);
        Run("wait 1.1\n");
        ads->ShowRewardedVideo(eng::IAdNetwork::kMainMenu);
        EXPECT_EQ(ads->showing(), plat::AdSimulator::Kind::Reward);
        // Showing uses the video up at once, before it has ended, which is why each round has to
        // load a new one.
        EXPECT_FALSE(ads->HasRewardedVideo(eng::IAdNetwork::kMainMenu));
        // The full round waits ten seconds and closes the ad through its button. The other stops
        // at nine, with the video still running, and is ended by Finish(false).
        Run(watched ? "wait 10\ntap SampleAd/btnCloseAd\n" : "wait 9\n");
        if (!watched) {
            EXPECT_TRUE(ads->Finish(false));
        }
        EXPECT_FALSE(ads->showing());
    }
    EXPECT_EQ(rewards, 1);
}

}  // namespace
