#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Clock.h"
#include "engine/services/StateReport.h"
#include "game/lobby/LeftView.h"
#include "game/lobby/LevelChooseButton.h"
#include "game/lobby/LevelChoosePanel.h"
#include "game/store/LobbyPanel.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

// The lobby: switches between its three screens (the main screen, the game
// list, the table) under a full-screen fade, keeps the coin total, the
// experience bar and the level up to date, runs the back control and the
// Escape key, and wears the Christmas dress from 23 December through 7 January.
class UILobby : public eng::Component {
public:
    UILobby() = default;
    // The single lobby is made in its scene, never copied from a template.
    UILobby(const UILobby&) = delete;
    UILobby& operator=(const UILobby&) = delete;

    static constexpr int kCoinCountSteps = 25;
    static constexpr float kExpFillSeconds = 1;
    static constexpr float kCoverSeconds = 0.3f;
    static constexpr float kUncoverDelay = 0.8f;
    static constexpr float kStartUncoverSeconds = 0.1f;
    static constexpr const char* kStartSceneName = "StartScene";
    static constexpr const char* kFinishDealsTip = "PLEASE FINISH DEALS";
    static constexpr const char* kScreenshotSavedTip = "SCREENSHOT SAVED";
    static constexpr const char* kThankYouTip = "THANK YOU!";
    static constexpr const char* kTimeCollectName = "UITimeCollect";
    static constexpr const char* kShopPanelName = "UIShopPanel";
    static constexpr const char* kChristmasPanelName = "UIChristmasPromotionPanel";

    eng::Ref<eng::SceneObject> lobby;
    eng::Ref<eng::Image> imgBigMask;
    eng::Ref<eng::Button> btnBack;
    eng::Ref<eng::Text> txtTotalCoins;
    eng::Ref<eng::Image> imgExpFill;
    eng::Ref<eng::Text> txtPlayerLevel;
    std::vector<eng::Ref<LevelChooseButton>> levelBtns;
    eng::Ref<LevelChoosePanel> levelChoosePanel;
    eng::Ref<LobbyPanel> shopPanel;
    eng::Ref<LobbyPanel> ChristmasPromotionPanel;
    eng::Ref<LeftView> leftView;
    // The timed collect bonus, shown and hidden with the screens.
    eng::Ref<eng::SceneObject> timeCollect;
    static eng::Ref<UILobby>& instance();
    std::vector<eng::Ref<eng::SceneObject>> ChristmasSkin;
    bool ISChristmas = false;

    // 23 December 00:00 through 7 January: before 8 January or after 23 December of now's year.
    static bool IsChristmasPeriod(const eng::DateTime& now);

    void UpdateTotalCoins(std::int64_t coin);
    void UpdateExp();
    void ShowPanel(bool isTrue);
    void ShowTimeCollect(bool isTrue);
    // Covers the screen, runs closePanel then openPanel under full cover, and uncovers.
    void PanelExchangeAnim(std::function<void()> closePanel, std::function<void()> openPanel);
    void OnBtnBack();
    // Ask the advertising for an interstitial or a rewarded video; it decides whether one shows.
    void ShowInterstitial();
    void ShowRewardVideo();
    // The player cannot pay the next deal: the Christmas offer in its season, the
    // coin store otherwise, saying so and where free coins are.
    void OpenShortOfCoins();
    // The level badge's tap: a mini tip with the level, the experience still to
    // earn for the next one, and the next bet a level unlocks.
    void ShowLevelTip();
    // A mini tip at the middle of the screen, when the scene has a tip panel.
    static void ShowMiniTip(const std::string& tip);
    static std::string LevelTipText(int level, std::int32_t expToGo);
    // Which screen the player sees: "table", "list" or "main".
    const char* ScreenName() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FindPartners();
    void ListenToPartners();
    void PressBackKey();
    void LeaveTable();
    void DecideChristmas();
    void Uncover(float duration, float delay);
    // Once the whole lobby has started, a round left in the middle reopens its table.
    eng::Routine ResumeRoundOnceStarted();
};
