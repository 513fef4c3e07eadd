/*
 * Opens and leaves the poker table and keeps the state its machines share. ResetMachine picks the
 * machine of the wanted mode, resets it and takes the wild rank, pay table and rule chain from it,
 * all before del_onMachineEnter is heard. ResumeStoredRound goes through the same opening and then
 * hands the saved round to the machine. Button presses go to curMachine or the bet panel, and a
 * deal or draw sequence raises the mask at its start and lowers it at its end.
 */
#include "game/machines/MachineCtrl.h"

#include "engine/Runtime.h"
#include "engine/anim/Tweening.h"
#include "engine/core/Instance.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/services/Random.h"
#include "engine/services/StateReport.h"
#include "engine/ui/UiTweens.h"
#include "game/poker/BetLadder.h"
#include "game/machines/MyCard.h"
#include "game/machines/PayTable.h"
#include "game/machines/Win.h"
#include "game/presentation/TipPanel.h"
#include "game/machines/MachineParts.h"
#include "game/machines/StoredRound.h"
#include "game/machines/TableMachine.h"
#include "game/machines/TableStrategy.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundNames.h"
#include "game/progress/UIChooseBetPanel.h"
#include "game/poker/Deck.h"
#include "game/poker/DisplayNames.h"
#include "game/strategy/WorkBudget.h"

eng::Ref<MachineCtrl>& MachineCtrl::instance() { return eng::InstanceOf<MachineCtrl>(); }

namespace {

const char* MusicOf(PlayMode mode) {
    switch (mode) {
        case PlayMode::NormalPlay: return sound::names::kMachineNormal;
        case PlayMode::MultiPlay: return sound::names::kMachineMultiPlay;
        case PlayMode::MultiStrike: return sound::names::kMachineMultiStrike;
    }
    return "";
}

}  // namespace

void MachineCtrl::Awake() {
    instance() = this;
    chooseBetPanel = eng::Runtime::current().scenes().FindObjectOfType<UIChooseBetPanel>(true);
    CollectMachines();
    ReportState();
}

void MachineCtrl::Start() {
    del_onMachineExit.Add(*this, [this] { EventInit(); });
    if (chooseBetPanel)
        chooseBetPanel->del_onBetChosen.Add(*this, [this] {
            // A bet can be chosen while no game is open, so there may be no machine to refresh.
            if (curMachine) curMachine->UpdateUI();
        });
    InitCards();
    if (objGameMask) objGameMask->SetActive(false);
    // The table hides itself once its listeners and deck are set up; ResetMachine makes it active
    // again.
    gameObject().SetActive(false);  // the logos go with it
}

// The logos lie beside the table, over the lobby, not in it: hidden with the
// table, so neither covers the lobby at launch nor stays over the game list
// when back is pressed while they fade.
// The strategy of the game on the table is worked out a slice of each frame.
void MachineCtrl::Update() { TableStrategy::Work(WorkBudget(TableStrategy::kSlice)); }

void MachineCtrl::OnDisable() {
    for (const eng::Ref<eng::Image>& logo : {imgLogo, imgLogo2}) {
        if (!logo) continue;
        // The fades stop first, so none goes on changing a logo that is already hidden.
        eng::tween::KillTweensOf(*logo);
        logo->gameObject().SetActive(false);
    }
}

void MachineCtrl::OnDestroy() {
    // Cleared only while it still points here, so a controller that has since taken the place is
    // not dropped.
    if (instance() == this) instance() = nullptr;
}

void MachineCtrl::CollectMachines() {
    machines.clear();
    for (TableMachine* machine : gameObject().GetComponentsInChildren<TableMachine>(true)) machines.emplace_back(machine);
}

PlayMode MachineCtrl::CurPlayMode() const { return curMachine ? curMachine->GetPlayMode() : PlayMode::NormalPlay; }

void MachineCtrl::ReportState() {
    using eng::StateReport;
    const auto add = [this](std::string key, StateReport::Reader read) {
        StateReport::Register(*this, std::move(key), std::move(read));
    };
    add("dealState", [this] { return std::string(EnumName(dealState)); });
    add("curBetId", [this] { return std::to_string(curBetId); });
    add("curLevel", [this] { return std::string(EnumName(curLevel)); });
    // With no game open the mode, hand and held readers give an empty string; they look up
    // curMachine at each call, so a change of machine needs no new registration.
    add("mode", [this] { return curMachine ? std::string(EnumName(curMachine->GetPlayMode())) : std::string(); });
    add("wildType", [this] { return std::string(EnumName(wildType)); });
    add("hand", [this] { return curMachine ? MyCard::HandText(curMachine->CardsInPlay()) : std::string(); });
    add("held", [this] { return curMachine ? MyCard::HeldText(curMachine->CardsInPlay()) : std::string(); });
}

std::int64_t MachineCtrl::ChooseBet() const {
    return chooseBetPanel ? chooseBetPanel->ChooseBet() : BetLadder::kStartBet;
}

std::int64_t MachineCtrl::NextBet(int k) const {
    if (chooseBetPanel) return chooseBetPanel->GetNextBet(k);
    // Without a panel k counts from the bottom of the ladder and must be a valid index into
    // kRungs.
    return BetLadder::kRungs[static_cast<std::size_t>(k)];
}

void MachineCtrl::InitCards() {
    // The number of suit pictures decides the number of suits, so the pictures must be in place
    // before this runs. The cards are appended, and a second call would double the deck.
    const std::vector<CardPtr> deck = poker::BaseDeck(static_cast<int>(listCardTypeOf4.size()));
    listBaseCards.insert(listBaseCards.end(), deck.begin(), deck.end());
}

void MachineCtrl::ResetMachine(LevelScene level, PlayMode mode) {
    gameObject().SetActive(true);
    curBetId = 1;
    curLevel = level;
    dealState = DealState::Idle;
    curMachine = nullptr;
    // The loop runs on after a match, because the machines of the other modes still have to be
    // told to hide.
    for (const eng::Ref<TableMachine>& machine : machines) {
        if (!machine) continue;
        const bool isMode = machine->GetPlayMode() == mode;
        machine->ShowMachine(isMode);
        if (isMode) curMachine = machine;
    }
    // No machine serves this mode: the opening stops here without the enter event or music, and
    // ResumeStoredRound reads the null curMachine as failure.
    if (!curMachine) return;
    curMachine->ResetMachine(level);
    // The game's wild rank comes with its table.
    if (const PayTable* table = curMachine->GetPayTable()) wildType = table->wildType;
    curMachine->UpdateUI();
    payTable = curMachine->GetPayTable();
    if (payTable) {
        del_checkWin = Win::GetDelegateByTable(*payTable);
        TableStrategy::Prepare(*payTable, level, mode);
    }
    ShowMachineResetAnim();
    del_onMachineEnter.Invoke(level);
    if (SoundManager::instance()) SoundManager::instance()->PlayBg(MusicOf(mode));
}

bool MachineCtrl::ResumeStoredRound() {
    // The round waits in the store for a table that can deal it.
    if (!machine_parts::DeckHoldsARound(*this)) return false;
    const std::optional<poker::RoundRecord> round = stored_round::Load();
    if (!round) return false;
    // The pay table is built for the chosen bet, so the round's bet is chosen first.
    if (chooseBetPanel) chooseBetPanel->ChooseRungOf(round->bet);
    ResetMachine(round->game, round->mode);
    if (!curMachine) return false;
    // ResetMachine has put the multiplier back to 1, so the saved one is set after it and the
    // buttons are refreshed again before the round is laid out.
    curBetId = round->betId;
    curMachine->UpdateUI();
    curMachine->ResumeRound(*round);
    return true;
}

void MachineCtrl::ShowMachineResetAnim() {
    gameObject().SetLocalScale(0);
    if (imgLogo) FadeLogo(*imgLogo, true);
    if (imgLogo2) FadeLogo(*imgLogo2, false);
    // The scale of 0 is undone when a logo has faded in. With no logo nothing would undo it, so
    // the table is shown at once.
    if (!imgLogo && !imgLogo2) gameObject().SetLocalScale(1);
}

// Both fades are started together, the second with a delay: the logo fades in from 0 to 0.5 s,
// stays until 1.5 s and is gone at 2.0 s. Earlier tweens are killed first, so reopening a table
// during a fade starts cleanly from alpha 0. hideAtEnd also switches the object off; without it
// the logo stays active at alpha 0.
void MachineCtrl::FadeLogo(eng::Image& logo, bool hideAtEnd) {
    eng::Ref<eng::Image> logoRef(logo);
    eng::tween::KillTweensOf(logo);
    logo.gameObject().SetActive(true);
    logo.SetAlpha(0);
    eng::tween::Fade(logo, 1, kLogoFadeSeconds)
        ->OnComplete(eng::WhileAlive(*this, [this] { gameObject().SetLocalScale(1); }));
    eng::tween::Fade(logo, 0, kLogoFadeSeconds)->SetDelay(kLogoShowSeconds)->OnComplete([logoRef, hideAtEnd] {
        if (logoRef && hideAtEnd) logoRef->gameObject().SetActive(false);
    });
}

void MachineCtrl::ExitMachine() {
    // The listeners are told before the coroutines stop, so they still see the machine as it was.
    del_onMachineExit.Invoke();
    if (curMachine) curMachine->StopAllCoroutines();
}

void MachineCtrl::ShowGameMask(bool isTrue) {
    if (objGameMask) objGameMask->SetActive(isTrue);
}

void MachineCtrl::StartDeal() { ShowGameMask(true); }

void MachineCtrl::StartDraw() { ShowGameMask(true); }

void MachineCtrl::DealOver() { SequenceOver(); }

void MachineCtrl::DrawOver() { SequenceOver(); }

void MachineCtrl::SequenceOver() {
    // The mask goes down first, so that a sequence the machine might start in response can raise
    // it again without losing it.
    ShowGameMask(false);
    if (curMachine) curMachine->SequenceOver();
}

void MachineCtrl::CheckBigWin(const Win& win, std::int64_t referCoins) {
    // With referCoins 25 a win of 124 is passed over and 125 counts as big.
    if (win.winCoins < referCoins * kBigWinFactor) return;
    if (TipPanel* tip = TipPanel::Find()) {
        // A win with no type, such as a total over several hands, is shown without a hand name.
        const std::string name = win.winType == WinType::NONE ? std::string() : GetPayStr(win.winType);
        tip->ShowWinPanelWithString(true, win.winCoins, name, referCoins);
    }
    // The offer is rolled for even when there is no tip panel to show the win.
    if (eng::Random::Range(0, 100) >= kRewardVideoFrom) del_offerRewardVideo.Invoke();
}

void MachineCtrl::OpenCoinPanel() {
    del_shortOfCoins.Invoke();
}

void MachineCtrl::OnBtnDeal() {
    if (curMachine) curMachine->Deal();
    SoundManager::PlayIfRunning(sound::names::kDeal);
}

void MachineCtrl::OnBtnChooseBet() {
    if (chooseBetPanel) chooseBetPanel->ShowPanel(true);
    SoundManager::PlayIfRunning(sound::names::kDeal);
}

void MachineCtrl::OnBtnNextBetId() {
    curBetId = curBetId % 5 + 1;
    if (curMachine) curMachine->UpdateUI();
    SoundManager::PlayIfRunning(sound::names::kDeal);
}

// Raises both parts of the bet, the multiplier to 5 and the ladder bet to its maximum, whereas
// OnBtnMaxBet leaves the multiplier alone.
void MachineCtrl::OnBtnMaxBetId() {
    curBetId = 5;
    if (chooseBetPanel) chooseBetPanel->SetMaxBet();
    if (curMachine) curMachine->UpdateUI();
    SoundManager::PlayIfRunning(sound::names::kDeal);
}

void MachineCtrl::OnBtnMaxBet() {
    if (chooseBetPanel) chooseBetPanel->SetMaxBet();
    if (curMachine) curMachine->UpdateUI();
    SoundManager::PlayIfRunning(sound::names::kDeal);
}

std::string MachineCtrl::GetLevelNameStr(LevelScene level) { return poker::GameName(level); }

// Static, so the wild rank is read through the instance; with no controller the name is given as
// for a game without a wild rank.
std::string MachineCtrl::GetPayStr(WinType winType) {
    return poker::HandName(winType, instance() ? instance()->wildType : CardType::None);
}
