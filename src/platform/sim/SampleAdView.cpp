/*
 * Builds the sample ad out of overlay parts and words its countdown. Open lays out the badge,
 * countdown, close button, card and progress bar once, then returns pointers to the parts that
 * change. It keeps no state and no timer: the caller sets the text, shows the close button and
 * moves the bar as time passes, and ends with Close.
 */
#include "platform/sim/SampleAdView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "platform/sim/SimOverlay.h"

namespace plat {
namespace {
using eng::Color;

const Color kScreen = Color::Rgb255(22, 26, 38);
const Color kCard = Color::Rgb255(38, 52, 86);
const Color kLight = Color::Rgb255(236, 240, 248);
const Color kSoft = Color::Rgb255(160, 172, 196);
const Color kClose = Color::Rgb255(70, 78, 100);
const Color kTrack = Color::Rgb255(58, 66, 92);

constexpr const char* kExplanation =
    "A test ad from the built-in ad simulator. No ad network is connected and nothing about you is collected.";
}  // namespace

SampleAdView::Parts SampleAdView::Open(bool rewarded, std::function<void()> onClose) {
    eng::SceneObject* overlay = sim_overlay::Open(kName, kScreen);
    // Without an overlay all the parts are null, so callers must check them before use.
    if (!overlay) return {};
    sim_overlay::Badge(*overlay, "SAMPLE AD", {-220, 570}, {230, 56}, 30);
    // Starts empty; the caller fills it from CountdownText once it has the parts.
    eng::Text& countdown = sim_overlay::Label(*overlay, "txtCountdown", "", {150, 570}, {260, 50}, 28, kSoft);
    eng::Button& close = sim_overlay::Button(*overlay, "btnCloseAd", "\u2715", {300, 570}, {84, 84}, kClose, kLight,
                                             std::move(onClose));

    eng::SceneObject& card = sim_overlay::Card(*overlay, "card", {0, 40}, {620, 760}, kCard);
    sim_overlay::Label(card, "txtTitle", rewarded ? "SAMPLE\nREWARDED VIDEO" : "SAMPLE\nADVERTISEMENT", {0, 200},
                       {560, 200}, 64, kLight, true);
    sim_overlay::Label(card, "txtExplain", kExplanation, {0, -10}, {540, 150}, 30, kSoft);
    const char* terms = rewarded ? "Watch to the end of the countdown to earn the reward.\nClosed earlier, it pays nothing."
                                 : "It closes when the countdown ends.";
    sim_overlay::Label(card, "txtTerms", terms, {0, -210}, {540, 130}, 30, kLight);
    eng::SceneObject& track = sim_overlay::Card(*overlay, "progressTrack", {0, -470}, {620, 16}, kTrack);
    // Smaller than its track, 600 x 8 against 620 x 16, so some track shows even when the bar is
    // full. It is no raycast target, as it is there only to be seen.
    eng::Image& progress =
        eng::ui::NewImage(track, "imgProgress", {.size = {600, 8}}, {.color = sim_overlay::kBadgeColor, .raycastTarget = false});
    progress.SetFillMethod(eng::FillMethod::Horizontal);
    progress.SetFillOrigin(eng::FillOrigin::Left);
    // Begins empty; the caller raises the amount from 0 to 1 as the ad plays.
    progress.SetFillAmount(0);
    return {overlay, &countdown, &close, &progress};
}

void SampleAdView::Close(eng::Ref<eng::SceneObject>& view) { sim_overlay::Close(view); }

std::string SampleAdView::CountdownText(bool rewarded, int secondsLeft) {
    // At zero an ordinary ad has nothing left to announce, so its text is empty. With 7 seconds
    // left the texts are "Reward in 7" and "Ad ends in 7".
    if (secondsLeft <= 0) return rewarded ? "Reward earned" : "";
    return (rewarded ? "Reward in " : "Ad ends in ") + std::to_string(secondsLeft);
}

}  // namespace plat
