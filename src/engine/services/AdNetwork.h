#pragma once
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace eng {

// The ad network's SDK: preload, is-loaded and show for full-screen
// interstitials and rewarded videos at a named placement, with events for a
// rewarded video loaded and one watched to the end. Events arrive on the main thread.
class IAdNetwork {
public:
    // The network's predefined placement of the main menu.
    static constexpr const char* kMainMenu = "Main Menu";

    virtual ~IAdNetwork() = default;
    virtual void CacheInterstitial(const std::string& location) = 0;
    virtual bool HasInterstitial(const std::string& location) const = 0;
    virtual void ShowInterstitial(const std::string& location) = 0;
    virtual void CacheRewardedVideo(const std::string& location) = 0;
    virtual bool HasRewardedVideo(const std::string& location) const = 0;
    virtual void ShowRewardedVideo(const std::string& location) = 0;

    Event<std::string> didCacheRewardedVideo;          // location
    Event<std::string, int> didCompleteRewardedVideo;  // location, the network's reward
};

// No network: nothing ever loads.
class NullAdNetwork final : public IAdNetwork {
public:
    void CacheInterstitial(const std::string&) override {}
    bool HasInterstitial(const std::string&) const override { return false; }
    void ShowInterstitial(const std::string&) override {}
    void CacheRewardedVideo(const std::string&) override {}
    bool HasRewardedVideo(const std::string&) const override { return false; }
    void ShowRewardedVideo(const std::string&) override {}
};

class Ads {
public:
    static IAdNetwork& Network();
    static void Install(std::shared_ptr<IAdNetwork> network);  // null restores the null network
};

}  // namespace eng
