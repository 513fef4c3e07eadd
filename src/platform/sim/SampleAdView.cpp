/*
 * Builds the full-screen sample ad from sim_overlay pieces and hands back pointers to the parts
 * that change while it plays. It keeps no state of its own: AdSimulator holds the parts, writes
 * CountdownText into the label, fills the bar, and shows or hides the close control and the
 * question. Taps travel the other way, through the actions moved into the buttons.
 */
#include "platform/sim/SampleAdView.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasCover.h"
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
// Alpha 170 of 255, about two thirds opaque, so the paused ad stays visible behind the question.
const Color kDim = Color::Rgb255(0, 0, 0, 170);

constexpr const char* kExplanation =
    "A test ad from the built-in ad simulator. No ad network is connected and nothing about you is collected.";
}  // namespace

namespace {
// Over the paused ad, dimmed: give up the reward, or go on watching.
eng::SceneObject& BuildQuestion(eng::SceneObject& overlay, SampleAdView::Actions& actions) {
    eng::SceneObject& question = sim_overlay::Card(overlay, "objForfeit", {0, 0}, {720, 1280}, kDim);
    question.AddComponent<eng::CanvasCover>();
    eng::SceneObject& card = sim_overlay::Card(question, "card", {0, 40}, {560, 340}, kLight);
    sim_overlay::Label(card, "txtForfeit", SampleAdView::kForfeitQuestion, {0, 70}, {500, 130}, 34, sim_overlay::kInk,
                       true);
    // The actions are moved out of the caller's struct, so a question can be built from them once.
    sim_overlay::Button(card, "btnForfeit", "CLOSE", {-130, -90}, {230, 84}, kClose, kLight, std::move(actions.forfeit));
    sim_overlay::Button(card, "btnResume", "RESUME", {130, -90}, {230, 84}, sim_overlay::kBadgeColor, sim_overlay::kInk,
                        std::move(actions.resume));
    // Starts hidden; AdSimulator turns it on when the close control is pressed early.
    question.SetActive(false);
    return question;
}
}  // namespace

SampleAdView::Parts SampleAdView::Open(bool rewarded, Actions actions) {
    eng::SceneObject* overlay = sim_overlay::Open(kName, kScreen);
    // With no scene open the parts are all null. AdSimulator then finds no view at its next Pump
    // and ends the ad as not watched.
    if (!overlay) return {};
    sim_overlay::Badge(*overlay, "SAMPLE AD", {-220, 570}, {230, 56}, 30);
    eng::Text& countdown = sim_overlay::Label(*overlay, "txtCountdown", "", {150, 570}, {260, 50}, 28, kSoft);
    // Built visible for both kinds; AdSimulator hides it for an interstitial as soon as Open
    // returns.
    eng::Button& close = sim_overlay::Button(*overlay, "btnCloseAd", "\u2715", {300, 570}, {84, 84}, kClose, kLight,
                                             std::move(actions.close));

    eng::SceneObject& card = sim_overlay::Card(*overlay, "card", {0, 40}, {620, 760}, kCard);
    sim_overlay::Label(card, "txtTitle", rewarded ? "SAMPLE\nREWARDED VIDEO" : "SAMPLE\nADVERTISEMENT", {0, 200},
                       {560, 200}, 64, kLight, true);
    sim_overlay::Label(card, "txtExplain", kExplanation, {0, -10}, {540, 150}, 30, kSoft);
    // These words promise what AdSimulator enforces, so a change to its closing or reward rules
    // has to be made here too.
    const char* terms = rewarded ? "Watch to the end of the countdown to earn the reward.\nClosed earlier, it pays nothing."
                                 : "Close it with \u2715 once the countdown ends.";
    sim_overlay::Label(card, "txtTerms", terms, {0, -210}, {540, 130}, 30, kLight);
    eng::SceneObject& track = sim_overlay::Card(*overlay, "progressTrack", {0, -470}, {620, 16}, kTrack);
    // At 600 by 8 inside 620 by 16, the bar leaves a rim of the track in sight even when full.
    eng::Image& progress =
        eng::ui::NewImage(track, "imgProgress", {.size = {600, 8}}, {.color = sim_overlay::kBadgeColor, .raycastTarget = false});
    progress.SetFillMethod(eng::FillMethod::Horizontal);
    progress.SetFillOrigin(eng::FillOrigin::Left);
    // The amount runs from 0 to 1: AdSimulator sets 0.4 after 4 of 10 seconds.
    progress.SetFillAmount(0);
    // An interstitial has no question, so whoever uses this part must check it for null.
    eng::SceneObject* question = rewarded ? &BuildQuestion(*overlay, actions) : nullptr;
    return {overlay, &countdown, &close, &progress, question};
}

void SampleAdView::Close(eng::Ref<eng::SceneObject>& view) { sim_overlay::Close(view); }

std::string SampleAdView::CountdownText(bool rewarded, int secondsLeft) {
    // At 0 an interstitial's text goes blank just as its close control appears. With 7 seconds
    // left a rewarded video reads "Reward in 7".
    if (secondsLeft <= 0) return rewarded ? "Reward earned" : "";
    return (rewarded ? "Reward in " : "Ad ends in ") + std::to_string(secondsLeft);
}

}  // namespace plat
