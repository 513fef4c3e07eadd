#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "game/art/WinArt.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng
class BigWinShow;

// The lobby's message surface: a modal tip over a dimming layer, a mini tip
// that shows for a few seconds without dimming, and the big-win celebration:
// a banner by the size of the win against the bet, turning rays, a coin rain
// and the count-up, which a tap anywhere finishes at once; then its collect
// button closes it. Callers look it up
// in the scene each time (Find) and skip the message when there is none.
class TipPanel : public eng::Component {
public:
    static constexpr float kMiniTipSeconds = 3;
    static constexpr int kWinCountSteps = 25;
    // The big-win title grows to this scale before it settles back to 1.
    static constexpr float kTitleGrowScale = 2;
    // Wins this many times the bet or more are huge, and mega.
    static constexpr std::int64_t kHugeWinTimes = 20, kMegaWinTimes = 50;
    // The coins raining at once for each tier, and how long after the count they keep falling.
    static constexpr int kRainCoins[3] = {14, 26, 40};
    static constexpr float kRainAfterCountSeconds = 2.5f;

    eng::Ref<eng::SceneObject> objMask;
    eng::Ref<eng::SceneObject> tipPanel;
    eng::Ref<eng::Text> txtTip;
    std::string oriTip = "TIP PANEL";
    eng::Ref<eng::SceneObject> miniTipPanel;
    eng::Ref<eng::Text> txtMiniTip;
    std::string oriMiniTip = "MINI TIP";
    eng::Ref<eng::SceneObject> winPanel;
    eng::Ref<eng::Text> txtWinTip;
    std::string oriWinTip = "YOU WIN";
    eng::Ref<eng::Text> txtWinCoins;
    eng::Ref<eng::Button> btnWinCollect;
    eng::Ref<eng::Button> btnWinSkip;  // under the whole celebration: a tap finishes the count
    eng::Ref<eng::Image> imgWinBanner;
    eng::Ref<eng::Image> imgWinRays;
    eng::Ref<BigWinShow> winShow;

    // The shown tip panel of the live scenes, or null.
    static TipPanel* Find();

    void ShowPanel(eng::SceneObject& panel, bool isTrue);
    void OpenPanel(eng::SceneObject& panel);
    void ClosePanel(eng::SceneObject& panel);
    void ShowTipPanelWithString(const std::string& tip);
    // Next to transTarPos (one world unit above it); without one, on the
    // screen's MiniTipSpot, or centred when the screen has none.
    void ShowMiniTipPanelWithString(const std::string& tip, eng::SceneObject* transTarPos = nullptr);
    // The coins were credited by the caller; the panel only shows them. The
    // bet the win is measured against picks the banner; none shows "BIG WIN".
    void ShowWinPanelWithString(bool isTrue, std::int64_t winCoins, const std::string& tip,
                                std::int64_t betCoins = 0);
    static art::win_art::WinTier TierOf(std::int64_t winCoins, std::int64_t betCoins);
    // The banner's sprite name of a tier.
    static const char* BannerOf(art::win_art::WinTier tier);
    // Finishes the count-up at once and offers collect; nothing once collect is offered.
    void SkipWinCount();

    void Start() override;

private:
    static void PlaceBeside(eng::SceneObject& mini, const eng::SceneObject& target);
    void CountWinCoins(std::int64_t winCoins, int showing);
    void GrowCollectButton();
    void Celebrate(art::win_art::WinTier tier);

    // Counts the win panel's showings, so the steps of a replaced showing stop.
    int winShowing_ = 0;
    std::int64_t winCoins_ = 0;
    bool counting_ = false;
};
