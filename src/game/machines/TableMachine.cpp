#include "game/machines/TableMachine.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cards/MachineCtrl.h"
#include "game/cards/MyCard.h"
#include "game/cards/Pay.h"
#include "game/cards/PayTable.h"
#include "game/cards/Win.h"
#include "game/machines/DealSpeed.h"
#include "game/machines/MachineParts.h"
#include "game/progress/GameData.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundNames.h"

MachineCtrl& TableMachine::Ctrl() { return *MachineCtrl::instance; }

PayTable* TableMachine::GetPayTable() { return payTable.get(); }

void TableMachine::ShowMachine(bool isTrue) { gameObject().SetActive(isTrue); }

void TableMachine::Start() { gameObject().SetLocalPosition({0, 0}); }

void TableMachine::ResetMachine(LevelScene level) {
    StopAllCoroutines();
    DealSpeed::Hurry(false);
    pressPending_ = false;
    Ctrl().ShowGameMask(false);
    machine_parts::SetText(txtStateTip, "");
    machine_parts::SetText(txtWinCoins, "0");
    BindButtons();
    SetClickable(true);
    machine_parts::SetDealButton(btnDeal, "DEAL");
    ResetTable(level);
}

void TableMachine::Deal() {
    if (IsMoving()) {
        DealSpeed::Hurry(true);
        pressPending_ = true;
        return;
    }
    ClearForPress();
    MachineCtrl& ctrl = Ctrl();
    if (ctrl.dealState == DealState::WaitDraw) {
        SetClickable(false);
        if (payTable) payTable->CloseAllwinMask();
        ctrl.StartDraw();
        StartCoroutine(DrawAnim());
    } else if (ctrl.dealState == DealState::Idle) {
        CheckToDeal();
    }
}

bool TableMachine::IsMoving() const {
    const DealState state = Ctrl().dealState;
    return state == DealState::Deal || state == DealState::Draw;
}

void TableMachine::SequenceOver() {
    // A strike ladder going on to its next level is still moving: the hurry and the press carry on.
    if (IsMoving() || !DealSpeed::IsHurried()) return;
    DealSpeed::Hurry(false);
    for (MyCard* card : CardsInPlay()) card->FinishTurning();
    // A press kept from a draw deals the next round; one kept from a deal only completes it,
    // so the holds stay the player's choice.
    if (std::exchange(pressPending_, false) && Ctrl().dealState == DealState::Idle) Deal();
}

void TableMachine::SetClickable(bool isTrue) {
    for (eng::Button* button : Controls())
        if (button) button->SetInteractable(isTrue);
}

std::vector<eng::Button*> TableMachine::Controls() const { return {btnChooseBet.get(), btnMaxBet.get(), btnDeal.get()}; }

void TableMachine::BindButtons() {
    machine_parts::Bind(btnChooseBet, &MachineCtrl::OnBtnChooseBet);
    machine_parts::Bind(btnMaxBet, &MachineCtrl::OnBtnMaxBet);
    machine_parts::Bind(btnDeal, &MachineCtrl::OnBtnDeal);
}

void TableMachine::ClearForPress() { machine_parts::SetText(txtStateTip, ""); }

void TableMachine::FindTableParts() {
    payTable = gameObject().GetComponentInChildren<PayTable>(true);
    txtBet = machine_parts::CaptionOf(btnChooseBet);
}

GameData* TableMachine::DataCovering(std::int64_t cost) const {
    GameData* data = GameData::instance.get();
    if (data && data->TotalCoins() >= cost) return data;
    Ctrl().OpenCoinPanel();
    return nullptr;
}

void TableMachine::StartDealing(eng::Routine deal) {
    MachineCtrl& ctrl = Ctrl();
    ctrl.dealState = DealState::Deal;
    listDealCards = ctrl.listBaseCards;
    ctrl.StartDeal();
    StartCoroutine(std::move(deal));
}

std::string TableMachine::ShowDealtWin() {
    machine_parts::SetDealButton(btnDeal, "DRAW");
    if (!payTable || Win::CheckWin(CardsInPlay()).empty()) return "";
    SoundManager::PlayIfRunning(sound::names::kDealWin);
    return LightWinRow(Win::GetMaxWin(*payTable));
}

std::string TableMachine::LightWinRow(const Win& win) {
    const Pay* row = payTable ? payTable->OnCheckWin(win) : nullptr;
    return row && row->txtName ? row->txtName->text() : "";
}
