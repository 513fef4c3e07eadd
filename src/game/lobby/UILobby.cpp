/*
 * Ties the lobby scene's panels, the table, the store and the player's data together and moves
 * between the screens. Awake claims the shared instance, finds the partner objects and subscribes
 * to the table and the store; Start subscribes to the coin and experience events, fills the
 * displays and decides the season. Both stop early without GameData, and Awake then loads the
 * start scene. The back control swaps screens through PanelExchangeAnim, whose callbacks can run
 * later, so they hold Refs and test them before use. No current screen is stored: the active flags
 * of the table and the list tell which one is on.
 */
#include "game/lobby/UILobby.h"

#include <algorithm>
#include <string>

#include "engine/Runtime.h"
#include "engine/anim/Tweening.h"
#include "engine/core/Instance.h"
#include "engine/core/ObjectPath.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyTap.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycast.h"
#include "engine/ui/UiTweens.h"
#include "game/machines/MachineCtrl.h"
#include "game/lobby/FreeCoinsAdvice.h"
#include "game/lobby/LeftView.h"
#include "game/lobby/LevelChooseButton.h"
#include "game/lobby/LevelChoosePanel.h"
#include "game/store/LobbyPanel.h"
#include "game/presentation/TipPanel.h"
#include "game/machines/TableMachine.h"
#include "game/poker/BetLadder.h"
#include "game/cards/MyExtension.h"
#include "game/presentation/AnimTool.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundNames.h"
#include "game/progress/GameData.h"
#include "game/progress/UIChooseBetPanel.h"
#include "game/store/ADManager.h"
#include "game/store/KACHA.h"
#include "game/store/UIShopPanel.h"

eng::Ref<UILobby>& UILobby::instance() { return eng::InstanceOf<UILobby>(); }

namespace {
// Null has two causes here: no object of that name in the scene, or an object without a LobbyPanel
// on it.
LobbyPanel* PanelNamed(const eng::Scene& scene, const std::string& name) {
    eng::SceneObject* object = eng::ObjectPath(name).FindFirst(scene);
    return object ? object->GetComponent<LobbyPanel>() : nullptr;
}

bool Shown(const eng::Component* component) { return component && component->gameObject().activeSelf(); }

// Cards dealt and not drawn, or cards moving: leaving now would lose a hand the player paid for.
// Between multi-strike levels no card moves, and leaving credits the ladder.
bool HandInPlay(const MachineCtrl& table) {
    // Neither test is enough alone: WaitDraw covers the pause before the draw, when nothing moves,
    // and the active mask covers the time when cards do.
    return table.dealState == DealState::WaitDraw || (table.objGameMask && table.objGameMask->activeSelf());
}
}  // namespace

bool UILobby::IsChristmasPeriod(const eng::DateTime& now) {
    const eng::DateTime from = eng::DateTime::FromParts(now.Year(), 1, 8);
    const eng::DateTime to = eng::DateTime::FromParts(now.Year(), 12, 23);
    // The season spans New Year, so it is the two ends of one calendar year, joined with "or". 7
    // January 23:59 lies before the first bound and counts; 8 January 00:00 lies between the
    // bounds and does not.
    return now < from || now > to;
}

void UILobby::Awake() {
    instance() = this;
    eng::StateReport::Register(*this, "screen", [this] { return std::string(ScreenName()); });
    if (!GameData::instance()) {
        eng::Runtime::current().scenes().LoadScene(kStartSceneName);
        return;
    }
    // Partners must be found first, because the subscriptions below use leftView and the panels
    // through these fields.
    FindPartners();
    ListenToPartners();
    if (SoundManager::instance()) SoundManager::instance()->PlayBg(sound::names::kLobby);
}

void UILobby::FindPartners() {
    const eng::SceneManager& scenes = eng::Runtime::current().scenes();
    levelChoosePanel = scenes.FindObjectOfType<LevelChoosePanel>(true);
    // Emptied first, so a repeated search does not list the buttons twice.
    levelBtns.clear();
    if (levelChoosePanel)
        for (LevelChooseButton* button : levelChoosePanel->gameObject().GetComponentsInChildren<LevelChooseButton>(true))
            levelBtns.emplace_back(button);
    leftView = scenes.FindObjectOfType<LeftView>(true);
    if (const eng::Scene* scene = gameObject().scene()) {
        shopPanel = PanelNamed(*scene, kShopPanelName);
        ChristmasPromotionPanel = PanelNamed(*scene, kChristmasPanelName);
        timeCollect = eng::ObjectPath(kTimeCollectName).FindFirst(*scene);
    }
}

// The table and the store tell the lobby what to do for them.
void UILobby::ListenToPartners() {
    const eng::SceneManager& scenes = eng::Runtime::current().scenes();
    if (MachineCtrl* table = scenes.FindObjectOfType<MachineCtrl>(true)) {
        table->del_onMachineEnter.Add(*this, [this](LevelScene level) {
            if (leftView) leftView->AddLevelEnterCount(level);
            ShowTimeCollect(false);
        });
        table->del_offerRewardVideo.Add(*this, [this] { ShowRewardVideo(); });
        table->del_shortOfCoins.Add(*this, [this] { OpenShortOfCoins(); });
    }
    // Closing the store brings up the Christmas offer in its season.
    if (UIShopPanel* shop = scenes.FindObjectOfType<UIShopPanel>(true))
        shop->del_onClosed.Add(*this, [this] {
            // The flag is read when the store closes, not when this is subscribed: Awake
            // subscribes, and DecideChristmas sets the flag only later, in Start.
            if (ISChristmas && ChristmasPromotionPanel) ChristmasPromotionPanel->ShowPanel(true);
        });
}

void UILobby::Start() {
    if (!GameData::instance()) return;
    Uncover(kStartUncoverSeconds, 0);
    if (btnBack) btnBack->gameObject().SetActive(false);
    GameData::instance()->del_UpdateTotalCoins.Add(*this, [this](std::int64_t coin) { UpdateTotalCoins(coin); });
    GameData::instance()->del_UpdatePlayerExp.Add(*this, [this] { UpdateExp(); });
    // The event reports later changes only, so the present total is put on screen by hand.
    UpdateTotalCoins(GameData::instance()->TotalCoins());
    // Starting from empty makes the first UpdateExp fill the bar up to the player's share.
    if (imgExpFill) imgExpFill->SetFillAmount(0);
    UpdateExp();
    DecideChristmas();
    if (KACHA::instance()) KACHA::instance()->del_ScreenshotSaved.Add(*this, [] { ShowMiniTip(kScreenshotSavedTip); });
    StartCoroutine(ResumeRoundOnceStarted());
}

eng::Routine UILobby::ResumeRoundOnceStarted() {
    // Waiting a frame lets the Start of the scene's other components run before a stored round is
    // reopened.
    co_await eng::NextFrame{};
    if (MachineCtrl::instance() && MachineCtrl::instance()->ResumeStoredRound()) ShowPanel(false);
}

void UILobby::ShowMiniTip(const std::string& tip) {
    if (TipPanel* tips = TipPanel::Find()) tips->ShowMiniTipPanelWithString(tip);
}

void UILobby::OnDestroy() {
    // Another lobby may have claimed the instance in its own Awake already; clearing it
    // unconditionally would drop that one.
    if (instance() == this) instance() = nullptr;
}

void UILobby::Update() {
    if (eng::Input::GetKeyDown(eng::Key::Escape)) PressBackKey();
}

// The back key taps where the back control is, as the system back key does on a
// phone: it runs the control when the tap reaches it, and closes the topmost panel
// when that panel (or its dimming mask) lies over the spot, however large the panel;
// under a cover or a message, nothing.
void UILobby::PressBackKey() {
    if (!btnBack) return;
    const eng::Vec2 spot = eng::RectCenterInCanvas(btnBack->gameObject());
    if (AnimTool* anim = AnimTool::instance().get(); anim && anim->IsMaskOpen()) {
        // The mask's parent is taken as the open panel, so a hit on the mask and a hit on anything
        // else inside the panel both lead up to it. If the walk ends without meeting it, something
        // else is on top and the press goes on to the button test.
        const eng::SceneObject* panel = anim->mask->gameObject().parent();
        for (const eng::SceneObject* o = eng::TopmostAt(spot); o; o = o->parent())
            if (o == panel) return anim->CloseMaskAction();
    }
    // On the table the back control lies over the table's own panels, and closes them itself.
    if (eng::Button* reached = eng::KeyTap::ButtonAt(spot); reached == btnBack.get()) reached->onClick.Invoke();
}

void UILobby::UpdateTotalCoins(std::int64_t coin) {
    if (!txtTotalCoins) return;
    // With AnimTool the number counts to the new total in kCoinCountSteps steps; without it the
    // text jumps there at once.
    if (AnimTool::instance())
        AnimTool::instance()->ChangeValue(*txtTotalCoins, coin, kCoinCountSteps);
    else
        txtTotalCoins->SetText(eng::NumberFormat::N0(coin));
}

void UILobby::UpdateExp() {
    const GameData* data = GameData::instance().get();
    if (!data) return;
    if (imgExpFill) {
        // Cast before dividing, since whole-number division would give 0 for every unfinished
        // level: 250 of 1000 must give 0.25.
        const float share = static_cast<float>(data->PlayerExp()) / static_cast<float>(data->ExpToLevelUp());
        // A fill still running from an earlier gain would pull the bar towards its old share, so
        // it is stopped first.
        eng::tween::KillTweensOf(*imgExpFill);
        eng::tween::Fill(*imgExpFill, share, kExpFillSeconds);
    }
    if (txtPlayerLevel) txtPlayerLevel->SetText(std::to_string(data->PlayerLevel()));
}

void UILobby::ShowPanel(bool isTrue) {
    if (lobby) lobby->SetActive(isTrue);
    if (btnBack) btnBack->gameObject().SetActive(!isTrue);
    // Only showing the main screen touches the bonus. Hiding it is left to the table's enter
    // handler, so ShowPanel(false) by itself leaves it as it was.
    if (isTrue) ShowTimeCollect(true);
}

void UILobby::ShowTimeCollect(bool isTrue) {
    if (timeCollect) timeCollect->SetActive(isTrue);
}

void UILobby::PanelExchangeAnim(std::function<void()> closePanel, std::function<void()> openPanel) {
    // Without a cover image the swap still happens, in the same order but at once, before this
    // call returns.
    if (!imgBigMask) {
        closePanel();
        openPanel();
        return;
    }
    imgBigMask->gameObject().SetActive(true);
    eng::tween::Fade(*imgBigMask, 1, kCoverSeconds)->OnComplete([closePanel, openPanel] {
        closePanel();
        openPanel();
    });
    // Both fades are set up together. The cover is full at 0.3 s and the swap runs then;
    // uncovering starts at 0.8 s and ends at 1.1 s. kUncoverDelay must stay above kCoverSeconds,
    // or the screen would start to clear before the swap.
    Uncover(kCoverSeconds, kUncoverDelay);
}

void UILobby::Uncover(float duration, float delay) {
    if (!imgBigMask) return;
    eng::tween::Fade(*imgBigMask, 0, duration)->SetDelay(delay)->OnComplete([mask = imgBigMask] {
        // The image is switched off once transparent, so it does not stay lying over the screen.
        // The Ref is captured because the image may be gone by then.
        if (mask) mask->gameObject().SetActive(false);
    });
}

void UILobby::OnBtnBack() {
    // As the system back key on a phone: an open panel closes, and that is all.
    if (AnimTool* anim = AnimTool::instance().get(); anim && anim->IsMaskOpen()) return anim->CloseMaskAction();
    MachineCtrl* table = MachineCtrl::instance().get();
    // The table is tested before the list, the same order as in ScreenName.
    if (table && table->gameObject().activeSelf()) {
        if (HandInPlay(*table)) {
            if (TipPanel* tip = TipPanel::Find()) {
                tip->ShowTipPanelWithString(kFinishDealsTip);
                SoundManager::PlayIfRunning(sound::names::kBtnMenu);
            }
            // Returning here keeps the player at the table and skips the sound of a successful
            // step back.
            return;
        }
        LeaveTable();
    } else if (Shown(levelChoosePanel.get())) {
        // The callbacks run after the cover fade, so the list is held by Ref and the lobby is
        // looked up again instead of capturing this.
        PanelExchangeAnim([panel = levelChoosePanel] { if (panel) panel->gameObject().SetActive(false); },
                          [] { if (instance()) instance()->ShowPanel(true); });
    }
    SoundManager::PlayIfRunning(sound::names::kBtnLucky);
}

void UILobby::LeaveTable() {
    // Dereferenced without a test: the caller must have made sure that a table exists, as
    // OnBtnBack does.
    MachineCtrl& table = *MachineCtrl::instance();
    table.ExitMachine();
    if (levelChoosePanel && table.curMachine) {
        // Selects the list for the mode just played while the cover has not yet started, so the
        // player returns to the games they came from.
        switch (table.curMachine->GetPlayMode()) {
            case PlayMode::MultiStrike: levelChoosePanel->OnBtnMultiStrike(); break;
            case PlayMode::MultiPlay: levelChoosePanel->OnBtnMultiPlay(); break;
            case PlayMode::NormalPlay: levelChoosePanel->OnBtnNormalPlay(); break;
        }
    }
    ShowInterstitial();
    if (SoundManager::instance()) SoundManager::instance()->PlayBg(sound::names::kLobby);
    PanelExchangeAnim([ctrl = eng::Ref<MachineCtrl>(&table)] { if (ctrl) ctrl->gameObject().SetActive(false); },
                      [panel = levelChoosePanel] { if (panel) panel->gameObject().SetActive(true); });
}

void UILobby::ShowInterstitial() {
    if (ADManager::instance()) ADManager::instance()->ShowInterstitial();
}

void UILobby::ShowRewardVideo() {
    if (ADManager::instance()) ADManager::instance()->ShowRewardVideo();
}

void UILobby::OpenShortOfCoins() {
    // The choice depends on the season alone; when the chosen panel is missing, nothing opens.
    LobbyPanel* panel = (ISChristmas ? ChristmasPromotionPanel : shopPanel).get();
    if (panel) panel->ShowShortOfCoins(FreeCoinsAdvice::Text());
}

std::string UILobby::LevelTipText(int level, std::int32_t expToGo) {
    std::string text = "LEVEL " + std::to_string(level);
    // The top level has no next one, so the experience part is left out there. Below it the line
    // reads, for example, "LEVEL 4 · 250 XP TO LEVEL 5".
    if (level < GameData::kMaxLevel)
        text += " \u00B7 " + eng::NumberFormat::N0(expToGo) + " XP TO LEVEL " + std::to_string(level + 1);
    // The count of unlocked rungs doubles as the index of the first locked one: with 3 unlocked,
    // indices 0 to 2 are open and 3 is next. When the count reaches the ladder's size there is no
    // such rung, and indexing would run past the end.
    const int nextRung = UIChooseBetPanel::UnlockedRungCount(level);
    if (nextRung >= static_cast<int>(BetLadder::kRungs.size())) return text + "\nEVERY BET UNLOCKED";
    return text + "\nNEXT BET " + MyExtension::ToString2(BetLadder::kRungs[static_cast<std::size_t>(nextRung)]) +
           " AT LEVEL " + std::to_string(UIChooseBetPanel::UnlockLevel(nextRung));
}

void UILobby::ShowLevelTip() {
    const GameData* data = GameData::instance().get();
    TipPanel* tip = TipPanel::Find();
    if (!data || !tip) return;
    // Held at 0, so experience at or above the level's need never shows as a negative amount.
    const std::int32_t toGo = std::max(0, data->ExpToLevelUp() - data->PlayerExp());
    tip->ShowMiniTipPanelWithString(LevelTipText(data->PlayerLevel(), toGo),
                                    txtPlayerLevel ? &txtPlayerLevel->gameObject() : nullptr);
}

void UILobby::DecideChristmas() {
    // The date is read once per Start, so a lobby left open across the season's edge keeps its
    // first answer.
    ISChristmas = IsChristmasPeriod(eng::Clock::Now());
    if (ISChristmas) {
        if (ChristmasPromotionPanel) ChristmasPromotionPanel->ShowPanel(true);
        return;
    }
    // Decorations are only ever switched off here; in season they stay as the scene set them.
    for (const auto& decoration : ChristmasSkin)
        if (decoration) decoration->SetActive(false);
}

const char* UILobby::ScreenName() const {
    const MachineCtrl* table = MachineCtrl::instance().get();
    if (table && table->gameObject().activeSelf()) return "table";
    if (Shown(levelChoosePanel.get())) return "list";
    return "main";
}

