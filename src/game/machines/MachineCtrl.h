#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/poker/CardData.h"
#include "game/poker/CardType.h"
#include "game/poker/DealState.h"
#include "game/poker/LevelDelegate.h"
#include "game/poker/LevelScene.h"
#include "game/cards/MyDelegate.h"
#include "game/machines/Win.h"
#include "game/poker/PlayMode.h"
#include "game/poker/WinType.h"

namespace eng {
class SceneObject;
class Image;
}  // namespace eng
class PayTable;
class TableMachine;
class UIChooseBetPanel;

// The poker table's controller: the state the evaluator, the pay tables and
// the machines share, the opening of a game, the table's buttons (forwarded
// to the machine of the current mode) and the big-win reaction.
class MachineCtrl : public eng::Component {
public:
    MachineCtrl() = default;
    // The single controller is made in its scene, never copied from a template.
    MachineCtrl(const MachineCtrl&) = delete;
    MachineCtrl& operator=(const MachineCtrl&) = delete;

    std::vector<CardPtr> listBaseCards;
    std::vector<eng::SpritePtr> listCardIcon;
    std::vector<eng::SpritePtr> listCardTypeOf4;  // suit pictures; their count is the number of suits dealt
    eng::Ref<eng::SceneObject> objGameMask;
    std::vector<eng::Ref<TableMachine>> machines;
    eng::Ref<TableMachine> curMachine;
    LevelScene curLevel = LevelScene::LoadScene;
    CardType wildType = CardType::None;
    eng::SpritePtr Wild;
    eng::SpritePtr sprWild;
    eng::SpritePtr LittleWild;
    eng::SpritePtr CardBG;
    DealState dealState = DealState::Idle;
    eng::Ref<UIChooseBetPanel> chooseBetPanel;
    eng::Ref<PayTable> payTable;
    LevelDelegate del_checkWin;
    // The wins of the latest evaluation (Win::CheckWin); the next one replaces them.
    std::vector<Win> listWins;
    MyDelegate<> del_onMachineExit;
    // What the screen around the table does for it, heard by the lobby: a game
    // opens, a big win earns the offer of a video, the player cannot pay a deal.
    MyDelegate<LevelScene> del_onMachineEnter;
    MyDelegate<> del_offerRewardVideo;
    MyDelegate<> del_shortOfCoins;
    bool isSetResult = false;
    bool isSetFlush = false;
    CardType type1 = CardType::_2;
    CardType type2 = CardType::_2;
    CardType type3 = CardType::_2;
    CardType type4 = CardType::_2;
    CardType type5 = CardType::_2;
    int curBetId = 1;
    static eng::Ref<MachineCtrl>& instance();
    eng::Ref<eng::Image> imgLogo;
    eng::Ref<eng::Image> imgLogo2;

    // Coins per credit: the bet chosen on the ladder panel.
    std::int64_t ChooseBet() const;
    // The bet k rungs up the ladder from the chosen one; from the bottom rung
    // when there is no bet panel.
    std::int64_t NextBet(int k) const;
    // The bet a hand is priced at: the bet multiplier and the chosen bet.
    poker::Bet CurBet() const { return {curBetId, ChooseBet()}; }
    // The cost of one hand: the chosen bet times the bet multiplier.
    std::int64_t CurBetCoins() const { return CurBet().Coins(); }
    // The current machine's play mode; NormalPlay before a game is opened.
    PlayMode CurPlayMode() const;
    // Appends one card of every rank for each suit picture, suit by suit.
    void InitCards();

    static std::string GetLevelNameStr(LevelScene level);
    // A hand's name as the current game shows it ("WILD" for "DEUCE" unless deuces are wild).
    static std::string GetPayStr(WinType winType);

    static constexpr float kLogoFadeSeconds = 0.5f;
    static constexpr float kLogoShowSeconds = 1.5f;
    static constexpr int kBigWinFactor = 5;
    // After a big win a draw from 0-99 of at least this offers a rewarded video (69 chances in 100).
    static constexpr int kRewardVideoFrom = 31;

    // Opens a game in a mode: multiplier 1, Idle, the mode's machine shown
    // and reset, the rule chain built for its pay table.
    void ResetMachine(LevelScene level, PlayMode mode);
    // Opens the table of a round the program ended in the middle of, with that
    // round waiting as it was; false when no round waits.
    bool ResumeStoredRound();
    // Shows the table only once the logos have faded in.
    void ShowMachineResetAnim();
    // objGameMask is shown from the start of a deal or draw sequence to its
    // end; a tap on it hurries the cards, and on DEAL/DRAW also presses it.
    void ShowGameMask(bool isTrue);
    void StartDeal();
    void StartDraw();
    void DealOver();
    void DrawOver();
    // A win of at least kBigWinFactor times referCoins shows the big-win panel.
    void CheckBigWin(const Win& win, std::int64_t referCoins);
    // The coins fall short of a deal: opens the coin store (the Christmas
    // offer in its season), or, with no store in the scene, says so in a tip.
    void OpenCoinPanel();

    void OnBtnDeal();
    void OnBtnChooseBet();
    // 1, 2, 3, 4, 5, then 1 again.
    void OnBtnNextBetId();
    void OnBtnMaxBetId();
    void OnBtnMaxBet();
    // The table is being left: the machines hear del_onMachineExit, and
    // nothing of the current one runs on (a strike level's deal) while the
    // screen changes, to die half-way when the table is hidden.
    void ExitMachine();
    // Keeps del_onMachineExit from ever being empty.
    void EventInit() {}

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The mask goes down and the machine hears that its sequence ended.
    void SequenceOver();
    void CollectMachines();
    void ReportState();
    void FadeLogo(eng::Image& logo, bool hideAtEnd);
};
