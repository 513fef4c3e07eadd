#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

// The lobby's message surface: a modal tip over a dimming layer, a mini tip
// that shows for a few seconds without dimming, and the big-win panel that
// counts the win up before offering its collect button. Callers look it up
// in the scene each time (Find) and skip the message when there is none.
class TipPanel : public eng::Component {
public:
    static constexpr float kMiniTipSeconds = 3;
    static constexpr int kWinCountSteps = 25;
    // The big-win title grows to this scale before it settles back to 1.
    static constexpr float kTitleGrowScale = 2;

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

    // The shown tip panel of the live scenes, or null.
    static TipPanel* Find();

    void ShowPanel(eng::SceneObject& panel, bool isTrue);
    void OpenPanel(eng::SceneObject& panel);
    void ClosePanel(eng::SceneObject& panel);
    void ShowTipPanelWithString(const std::string& tip);
    // Next to transTarPos (one world unit above it); without one, on the
    // screen's MiniTipSpot, or centred when the screen has none.
    void ShowMiniTipPanelWithString(const std::string& tip, eng::SceneObject* transTarPos = nullptr);
    // The coins were credited by the caller; the panel only shows them.
    void ShowWinPanelWithString(bool isTrue, std::int64_t winCoins, const std::string& tip);

    void Start() override;

private:
    static void PlaceBeside(eng::SceneObject& mini, const eng::SceneObject& target);
    void CountWinCoins(std::int64_t winCoins, int showing);
    void GrowCollectButton();

    // Counts the win panel's showings, so the steps of a replaced showing stop.
    int winShowing_ = 0;
};
