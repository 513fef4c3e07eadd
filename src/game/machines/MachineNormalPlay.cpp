/*
 * Plays single-hand rounds: CheckToDeal charges the bet and fixes the hand in the round record,
 * DealAnim turns it up, and DealOver leaves the table waiting for the hold. The draw press settles
 * that hold in ClearForPress, then DrawAnim turns up the drawn cards and DrawOver pays the round
 * and shows its result. dealState follows the round from WaitDraw through Draw to Idle.
 */
#include "game/machines/MachineNormalPlay.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/machines/MachineCtrl.h"
#include "game/machines/MyCard.h"
#include "game/cards/MyExtension.h"
#include "game/machines/PayTable.h"
#include "game/machines/Win.h"
#include "game/machines/HoldHint.h"
#include "game/machines/DealSpeed.h"
#include "game/machines/MachineParts.h"
#include "game/progress/GameData.h"
#include "game/progress/UIChooseBetPanel.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundNames.h"

namespace {

using machine_parts::CountTo;
using machine_parts::SetText;

constexpr int kMaxBetId = 5;

}  // namespace

void MachineNormalPlay::Awake() { FindParts(); }

void MachineNormalPlay::FindParts() {
    const std::vector<MyCard*> found = gameObject().GetComponentsInChildren<MyCard>(true);
    // Fills the fixed places in the order found. Surplus cards are ignored, and a place without a
    // card keeps what it had.
    for (std::size_t i = 0; i < cards.size() && i < found.size(); ++i) cards[i] = found[i];
    FindTableParts();
    txtBetId = machine_parts::CaptionOf(btnNextBetId);
    holdHint = GetComponent<HoldHint>();
}

std::vector<MyCard*> MachineNormalPlay::CardsInPlay() const { return machine_parts::CardsOf(cards); }

void MachineNormalPlay::ResetTable(LevelScene level) {
    if (holdHint) holdHint->Clear();
    ShowAllCards(false);
    for (MyCard* card : CardsInPlay()) card->OnMachineInit();
    if (payTable) payTable->ResetPayTable(level);
}

void MachineNormalPlay::BindButtons() {
    machine_parts::Bind(btnNextBetId, &MachineCtrl::OnBtnNextBetId);
    machine_parts::Bind(btnChooseBet, &MachineCtrl::OnBtnChooseBet);
    machine_parts::Bind(btnMaxBetId, &MachineCtrl::OnBtnMaxBetId);
    machine_parts::Bind(btnDeal, &MachineCtrl::OnBtnDeal);
}

// A draw press settles the hold first: the hint hears which cards were kept.
void MachineNormalPlay::ClearForPress() {
    TableMachine::ClearForPress();
    if (!holdHint) return;
    // Outside WaitDraw the press draws nothing, so there is no hold to report and the hint is just
    // cleared.
    if (Ctrl().dealState != DealState::WaitDraw) return holdHint->Clear();
    // A draw fixed before the program ended was counted then.
    holdHint->OnDraw(!round() || !round()->drawn);
}

void MachineNormalPlay::CheckToDeal() {
    const std::int64_t cost = Ctrl().CurBetCoins();
    GameData* data = DataCovering(cost);
    // A balance that does not cover the bet ends the press here, with the last round's cards and
    // texts still in place.
    if (!data) return;
    CountTo(txtWinCoins, 0);
    if (payTable) payTable->CloseAllwinMask();
    for (MyCard* card : CardsInPlay()) card->IsHeld(false);
    poker::RoundRecord round = NewRound();
    // The hand goes into the record before the charge, so the animation only shows cards that are
    // already settled.
    round.dealt = FreshDealer().Deal();
    ChargeRound(*data, cost, 1, std::move(round));
    StartDealing(DealAnim());
    SetClickable(false);
}

eng::Routine MachineNormalPlay::DealAnim() {
    ShowAllCards(false);
    co_await TurnUpDealt(CardsInPlay(), kDealCardSeconds);
    co_await DealSpeed::Pause(0);
    DealOver();
    Ctrl().DealOver();
}

// Also ends a resumed deal. A losing hand gives an empty name and leaves the state tip alone.
void MachineNormalPlay::DealOver() {
    if (const std::string name = ShowDealtWin(); !name.empty()) SetText(txtStateTip, name);
    Ctrl().dealState = DealState::WaitDraw;
    if (holdHint) holdHint->OnHandDealt(CardsInPlay());
}

void MachineNormalPlay::ShowResumedRound() {
    LayDealtHand();
    DealOver();
}

// Once drawn is filled in, ClearForPress takes the hold as already counted.
void MachineNormalPlay::FixDraw(poker::RoundRecord& round) { round.drawn = DrawHand(round); }

eng::Routine MachineNormalPlay::DrawAnim() {
    Ctrl().dealState = DealState::Draw;
    co_await TurnUpDrawn(CardsInPlay(), kDrawCardSeconds);
    co_await DealSpeed::Pause(0);
    DrawOver();
    Ctrl().DrawOver();
}

void MachineNormalPlay::DrawOver() {
    MachineCtrl& ctrl = Ctrl();
    ctrl.dealState = DealState::Idle;
    SetClickable(true);
    UpdateUI();
    machine_parts::SetDealButton(btnDeal, "DEAL");
    const Win win(DrawnWin());
    // Called for a loss too, with 0 coins, so that every finished round is closed the same way.
    EndRoundPaying(win.winCoins);
    // The win display below is also skipped when there is no GameData instance.
    if (win.winCoins <= 0 || !GameData::instance()) {
        SetText(txtStateTip, kGameOver);
        return;
    }
    ShowBestWin(win);
    CountTo(txtWinCoins, win.winCoins);
    // One hand is played, so the win is measured against the bet for that single hand.
    ctrl.CheckBigWin(win, ctrl.CurBetCoins());
    SoundManager::PlayIfRunning(sound::names::kDealWin);
}

void MachineNormalPlay::ShowBestWin(const Win& win) {
    if (const std::string name = LightWinRow(win); !name.empty()) SetText(txtStateTip, name);
}

void MachineNormalPlay::UpdateUI() {
    MachineCtrl& ctrl = Ctrl();
    SetText(txtBetId, "BET " + std::to_string(ctrl.curBetId));
    if (payTable) payTable->SetBetIdBg();
    SetText(txtBet, MyExtension::ToString2(ctrl.ChooseBet()));
    // Both the chosen bet and the bet id must be at their top. With the highest bet but id 4 the
    // button still works, and without a bet panel it is never switched off.
    const bool atMax = ctrl.chooseBetPanel && ctrl.chooseBetPanel->CheckMaxBet() && ctrl.curBetId == kMaxBetId;
    machine_parts::SetClickable(btnMaxBetId, !atMax);
}

CardPtr MachineNormalPlay::GetRandCardData() { return TakeFromDeck(); }

std::vector<eng::Button*> MachineNormalPlay::Controls() const {
    return {btnNextBetId.get(), btnChooseBet.get(), btnMaxBetId.get(), btnDeal.get()};
}

// Turns the cards up or down without changing which cards they are or whether they are held.
void MachineNormalPlay::ShowAllCards(bool isTrue) {
    for (MyCard* card : CardsInPlay()) card->ShowFace(isTrue);
}

