#pragma once
#include <string>

#include "game/store/AdPlatform.h"

// What the configuration file tells the store, the ads and the rating:
// the application identifier (its package name), the ad unit identifiers
// and the network serving each ad kind. The program installs it at start.
struct StoreConfig {
    static constexpr const char* kDefaultAppId = "com.example.videopoker";

    std::string appId = kDefaultAppId;
    std::string android_bannerId;
    std::string android_interstitialId;
    std::string ios_bannerId;
    std::string ios_interstitialId;
    AdPlatform bannerPlatform = AdPlatform::Google;
    AdPlatform interstitialPlatform = AdPlatform::Google;
    AdPlatform rewardVideoPlatform = AdPlatform::Chartboost;

    static const StoreConfig& Current();
    static void Install(StoreConfig config);  // for this run; defaults until installed

    // Letters, digits and underscores in dot-separated parts, each starting with a letter.
    static bool IsPackageName(const std::string& text);
};
