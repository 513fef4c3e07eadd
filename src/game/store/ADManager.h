#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/services/Clock.h"
#include "game/cards/MyDelegate.h"
#include "game/store/AdPlatform.h"

// The game's single door to advertising: interstitials at natural breaks,
// at most one attempt every two minutes and none once ads are removed, and
// rewarded videos that pay rewardCoin when watched to the end. Each ad kind
// is served by the network its platform names; only Chartboost is served.
// One for the whole run, reached through instance.
class ADManager : public eng::Component {
public:
    static constexpr int kRewardCoin = 3000;
    static constexpr int kRewardFlightCoins = 8;
    static constexpr float kFlightScatter = 1.5f;
    static constexpr double kPacingSeconds = 120;
    static constexpr const char* kNoAdKey = "isNoAd";
    static constexpr AdPlatform kServedPlatform = AdPlatform::Chartboost;
    // Before this day the clock is taken for unset, and no interstitial is asked for.
    static eng::DateTime EarliestAdDay() { return eng::DateTime::FromParts(2019, 1, 10); }

    static eng::Ref<ADManager>& instance();
    AdPlatform bannerPlatform = AdPlatform::Google;
    AdPlatform interstitialPlatform = AdPlatform::Google;
    AdPlatform rewardVideoPlatform = AdPlatform::Chartboost;
    eng::DateTime LastAD{};  // the earliest date-time: the first attempt of a run passes
    int rewardCoin = kRewardCoin;
    MyDelegate<> del_RewardVideoLoaded;
    std::string android_bannerId;
    std::string android_interstitialId;
    std::string ios_bannerId;
    std::string ios_interstitialId;

    void InitAd();
    bool IsNoAd() const;
    void ClearAds();
    bool HasInterstitial() const;
    bool HasRewardVideo() const;
    void ShowInterstitial();
    void ShowRewardVideo();
    void ShowBanner();
    void OnChartboostRewardVideoLoaded(const std::string& location);
    void OnRewardUser(const std::string& location, int coin);

    void Awake() override;
    void OnDestroy() override;

private:
    bool noAd_ = false;  // "isNoAd" as read at creation, or as ClearAds set it since
};
