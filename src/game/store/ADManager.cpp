/*
 * Runs the game's interstitials and rewarded videos through the ad network service. Awake copies
 * the store configuration, reads the stored ad removal flag and asks the network to load ads; the
 * show methods then play a loaded ad and at once request the next. Rewarded videos report back
 * through network events, which end in OnRewardUser paying the coins. Removing ads stops
 * interstitials only, and rewarded videos stay available.
 */
#include "game/store/ADManager.h"

#include "engine/core/Instance.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/Log.h"
#include "engine/services/SettingsAccess.h"
#include "engine/services/SettingsReader.h"
#include "engine/services/StateReport.h"
#include "game/presentation/AnimTool.h"
#include "game/progress/GameData.h"
#include "game/store/IAPManager.h"
#include "game/store/StoreConfig.h"
#include "game/store/UIShopPanel.h"

eng::Ref<ADManager>& ADManager::instance() { return eng::InstanceOf<ADManager>(); }

namespace {
const std::string kLocation = eng::IAdNetwork::kMainMenu;
}  // namespace

void ADManager::Awake() {
    instance() = this;
    rewardCoin = kRewardCoin;
    const StoreConfig& config = StoreConfig::Current();
    // The configuration replaces the defaults declared in the class, and must be copied before
    // InitAd, which picks what to load by platform.
    bannerPlatform = config.bannerPlatform;
    interstitialPlatform = config.interstitialPlatform;
    rewardVideoPlatform = config.rewardVideoPlatform;
    android_bannerId = config.android_bannerId;
    android_interstitialId = config.android_interstitialId;
    ios_bannerId = config.ios_bannerId;
    ios_interstitialId = config.ios_interstitialId;
    // Read once, so a value of another kind is named once.
    noAd_ = eng::SettingsReader::OneOf(kNoAdKey, 0, {0, 1}) == 1;
    eng::StateReport::Register(*this, "isNoAd", [this] { return IsNoAd() ? "1" : "0"; });
    InitAd();
}

void ADManager::OnDestroy() {
    // Clears the slot only if it still holds this object, so a manager that has since taken over
    // stays registered.
    if (instance() == this) instance() = nullptr;
}

void ADManager::InitAd() {
    eng::IAdNetwork& network = eng::Ads::Network();
    if (!IsNoAd() && interstitialPlatform == kServedPlatform) network.CacheInterstitial(kLocation);
    if (rewardVideoPlatform == kServedPlatform) {
        network.CacheRewardedVideo(kLocation);
        network.didCacheRewardedVideo.Add(*this, [this](const std::string& location) {
            OnChartboostRewardVideoLoaded(location);
        });
        network.didCompleteRewardedVideo.Add(*this,
                                             [this](const std::string& location, int coin) { OnRewardUser(location, coin); });
    }
    del_RewardVideoLoaded.Add([] {});
}

bool ADManager::IsNoAd() const { return noAd_; }

// Sets both the copy in memory, which IsNoAd answers from for the rest of the run, and the stored
// setting that the next Awake reads.
void ADManager::ClearAds() {
    noAd_ = true;
    eng::Settings::Store().SetInt(kNoAdKey, 1);
}

bool ADManager::HasInterstitial() const {
    return interstitialPlatform == kServedPlatform && eng::Ads::Network().HasInterstitial(kLocation);
}

bool ADManager::HasRewardVideo() const {
    return rewardVideoPlatform == kServedPlatform && eng::Ads::Network().HasRewardedVideo(kLocation);
}

void ADManager::ShowInterstitial() {
    const eng::DateTime now = eng::Clock::Now();
    if (now < EarliestAdDay()) return;
    // With the last attempt at 12:00:00, a call at 12:01:59 is turned away and one at 12:02:00
    // passes.
    if (LastAD.AddSeconds(kPacingSeconds) > now) return;
    eng::Log::Info("AD");
    // Stamped before checking whether an ad is loaded, so an attempt that finds none still starts
    // a new two-minute wait.
    LastAD = now;
    if (!HasInterstitial() || IsNoAd() || interstitialPlatform != kServedPlatform) return;
    eng::Ads::Network().ShowInterstitial(kLocation);
    eng::Ads::Network().CacheInterstitial(kLocation);
}

void ADManager::ShowRewardVideo() {
    if (!HasRewardVideo() || rewardVideoPlatform != kServedPlatform) return;
    eng::Ads::Network().ShowRewardedVideo(kLocation);
    eng::Ads::Network().CacheRewardedVideo(kLocation);
}

// Banners are not shown, ads removed or not.
void ADManager::ShowBanner() {}

void ADManager::OnChartboostRewardVideoLoaded(const std::string&) {
    del_RewardVideoLoaded.Invoke();
    eng::Log::Info("video loaded");
}

// The reward is stored the moment the video has been watched; the flight only shows it.
void ADManager::OnRewardUser(const std::string&, int) {
    // Pays the manager's own rewardCoin; the amount reported by the network is ignored. Each of
    // the three singletons is tested separately, so a missing animation or shop panel does not
    // cost the player the coins.
    if (GameData* data = GameData::instance().get()) data->AddCoins(rewardCoin);
    if (AnimTool* anim = AnimTool::instance().get())
        anim->CoinCollect(IAPManager::kFlightStart, {}, kRewardFlightCoins, {}, kFlightScatter);
    if (UIShopPanel::instance()) UIShopPanel::instance()->ShowVideoPanel(false);
}
