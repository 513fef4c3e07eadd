#pragma once
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/services/AdNetwork.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace plat {

// An ad network of our own. A preload is answered a moment later with an
// ad of that kind when the network has fill. Showing one covers the screen
// with a plainly labelled sample ad and its countdown: an interstitial's
// close control comes when the countdown ends; a rewarded video has one from
// the start, which before the end asks whether to give up the reward, the
// video paused meanwhile. A rewarded video reports the reward only when it
// was watched to the end of its countdown; closed earlier, it reports nothing.
class AdSimulator final : public eng::IAdNetwork {
public:
    enum class Kind { Interstitial, Reward };
    static constexpr double kLoadSeconds = 1;
    static constexpr int kInterstitialSeconds = 5;
    static constexpr int kRewardSeconds = 10;
    // What the network offers for a video; the game decides what it pays.
    static constexpr int kNetworkReward = 1;

    explicit AdSimulator(bool fill) : fill_(fill) {}
    ~AdSimulator() override;
    AdSimulator(const AdSimulator&) = delete;
    AdSimulator& operator=(const AdSimulator&) = delete;

    void SetFill(bool fill) { fill_ = fill; }
    // Once a frame: loads what is due and runs the countdown of the ad on screen.
    void Pump();
    // Ends the ad on screen, as watched to the end or closed early; false when none shows.
    bool Finish(bool watched);
    std::optional<Kind> showing() const { return showing_; }

    void CacheInterstitial(const std::string& location) override;
    bool HasInterstitial(const std::string& location) const override;
    void ShowInterstitial(const std::string& location) override;
    void CacheRewardedVideo(const std::string& location) override;
    bool HasRewardedVideo(const std::string& location) const override;
    void ShowRewardedVideo(const std::string& location) override;

private:
    struct Slot {
        std::optional<double> loadsAt;  // a preload on its way
        bool loaded = false;
        std::string location;
    };
    Slot& SlotOf(Kind kind) { return kind == Kind::Interstitial ? interstitial_ : reward_; }
    void Cache(Kind kind, const std::string& location);
    void Show(Kind kind, const std::string& location);
    void OpenView(Kind kind);
    void ShowCountdown();
    // The rewarded video's close: at the end it finishes; before, it asks.
    void PressClose();
    void AskToForfeit(bool isTrue);
    double Played() const;
    static double Now();

    bool fill_;
    Slot interstitial_, reward_;
    std::optional<Kind> showing_;
    std::string showingLocation_;
    double shownAt_ = 0;
    double pausedFor_ = 0;              // seconds spent on the question, not played
    std::optional<double> pausedSince_;  // the question is up
    int secondsLeft_ = 0;
    eng::Ref<eng::SceneObject> view_;
    eng::Ref<eng::Text> countdown_;
    eng::Ref<eng::Button> close_;
    eng::Ref<eng::Image> progress_;
    eng::Ref<eng::SceneObject> question_;
};

}  // namespace plat
