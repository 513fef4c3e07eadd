/*
 * Plays the part of an ad network on the runtime's clock. A cache request gives a slot a due time,
 * Pump turns that into a loaded ad, and Show spends the ad and opens the sample view. From then on
 * Pump works out the seconds left from Played, while the view's buttons call back into PressClose,
 * Finish and AskToForfeit. An ad on screen ends through Finish, be it by a tap, a lost scene or a
 * caller outside. Loading and the countdown stand still unless Pump is called each frame.
 */
#include "platform/sim/AdSimulator.h"

#include <cmath>

#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/sim/SampleAdView.h"

namespace plat {

AdSimulator::~AdSimulator() { SampleAdView::Close(view_); }

double AdSimulator::Now() { return eng::Runtime::exists() ? eng::Runtime::current().clock().unscaledTime : 0; }

void AdSimulator::Cache(Kind kind, const std::string& location) {
    Slot& slot = SlotOf(kind);
    slot.location = location;
    // A repeated request changes the location but neither restarts the wait nor replaces a loaded
    // ad.
    if (!slot.loaded && !slot.loadsAt) slot.loadsAt = Now() + kLoadSeconds;
}

void AdSimulator::CacheInterstitial(const std::string& location) { Cache(Kind::Interstitial, location); }
void AdSimulator::CacheRewardedVideo(const std::string& location) { Cache(Kind::Reward, location); }
bool AdSimulator::HasInterstitial(const std::string&) const { return interstitial_.loaded; }
bool AdSimulator::HasRewardedVideo(const std::string&) const { return reward_.loaded; }
void AdSimulator::ShowInterstitial(const std::string& location) { Show(Kind::Interstitial, location); }
void AdSimulator::ShowRewardedVideo(const std::string& location) { Show(Kind::Reward, location); }

void AdSimulator::Show(Kind kind, const std::string& location) {
    Slot& slot = SlotOf(kind);
    // A call without a loaded ad, or while another ad shows, is dropped and leaves the slot as it
    // was.
    if (!slot.loaded || showing_) return;
    slot.loaded = false;
    showing_ = kind;
    showingLocation_ = location;
    shownAt_ = Now();
    pausedFor_ = 0;
    pausedSince_.reset();
    // Set before OpenView, which already writes it into the countdown.
    secondsLeft_ = kind == Kind::Interstitial ? kInterstitialSeconds : kRewardSeconds;
    OpenView(kind);
}

void AdSimulator::OpenView(Kind kind) {
    SampleAdView::Parts parts = SampleAdView::Open(
        kind == Kind::Reward, {.close = [this] { PressClose(); },
                               .forfeit = [this] { Finish(false); },
                               .resume = [this] { AskToForfeit(false); }});
    view_ = parts.root;
    countdown_ = parts.countdown;
    close_ = parts.close;
    progress_ = parts.progress;
    question_ = parts.question;
    ShowCountdown();
}

void AdSimulator::PressClose() {
    if (secondsLeft_ == 0 || showing_ != Kind::Reward) Finish(secondsLeft_ == 0);
    else AskToForfeit(true);
}

// The countdown stands still while the question is up.
void AdSimulator::AskToForfeit(bool isTrue) {
    if (isTrue && !pausedSince_) pausedSince_ = Now();
    if (!isTrue && pausedSince_) {
        // A question up from second 3 to second 7 adds 4, so at second 10 the ad has played 6.
        pausedFor_ += Now() - *pausedSince_;
        pausedSince_.reset();
    }
    if (question_) question_->SetActive(isTrue);
}

double AdSimulator::Played() const { return (pausedSince_ ? *pausedSince_ : Now()) - shownAt_ - pausedFor_; }

void AdSimulator::Pump() {
    for (Slot* slot : {&interstitial_, &reward_}) {
        if (!slot->loadsAt || Now() + 1e-9 < *slot->loadsAt) continue;
        slot->loadsAt.reset();
        // Without fill the request lapses, and it takes a new Cache call to try again.
        if (!fill_) continue;
        slot->loaded = true;
        if (slot == &reward_) didCacheRewardedVideo.Invoke(slot->location);
    }
    if (!showing_) return;
    if (!view_) {  // gone with its scene
        Finish(false);
        return;
    }
    const int total = *showing_ == Kind::Interstitial ? kInterstitialSeconds : kRewardSeconds;
    const double played = Played();
    if (progress_) progress_->SetFillAmount(static_cast<float>(std::min(1.0, played / total)));
    // Rounds the rest up to whole seconds: 3.2 played of 10 leaves 10 - 3 = 7. The 1e-9 absorbs
    // floating-point error at a full second.
    const int left = std::max(0, total - static_cast<int>(std::floor(played + 1e-9)));
    if (left == secondsLeft_) return;
    secondsLeft_ = left;
    ShowCountdown();
}

void AdSimulator::ShowCountdown() {
    if (countdown_) countdown_->SetText(SampleAdView::CountdownText(*showing_ == Kind::Reward, secondsLeft_));
    if (close_) close_->gameObject().SetActive(secondsLeft_ == 0 || *showing_ == Kind::Reward);
}

bool AdSimulator::Finish(bool watched) {
    if (!showing_) return false;
    // Copied and cleared before the event, so a handler that shows the next ad finds the screen
    // free and cannot change the location being reported.
    const Kind kind = *showing_;
    const std::string location = showingLocation_;
    showing_.reset();
    SampleAdView::Close(view_);
    if (kind == Kind::Reward && watched) didCompleteRewardedVideo.Invoke(location, kNetworkReward);
    return true;
}

}  // namespace plat
