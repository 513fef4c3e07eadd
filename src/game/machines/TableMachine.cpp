#include "game/machines/TableMachine.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/cards/MachineCtrl.h"
#include "game/cards/Pay.h"
#include "game/cards/PayTable.h"
#include "game/cards/Win.h"
#include "game/machines/MachineParts.h"
#include "game/progress/GameData.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundNames.h"

PayTable* TableMachine::GetPayTable() { return payTable.get(); }

void TableMachine::ShowMachine(bool isTrue) { gameObject().SetActive(isTrue); }

void TableMachine::Start() { gameObject().SetLocalPosition({0, 0}); }

void TableMachine::FindTableParts() {
    payTable = gameObject().GetComponentInChildren<PayTable>(true);
    txtBet = machine_parts::CaptionOf(btnChooseBet);
}

GameData* TableMachine::DataCovering(std::int64_t cost) const {
    GameData* data = GameData::instance.get();
    if (data && data->TotalCoins() >= cost) return data;
    MachineCtrl::instance->OpenCoinPanel();
    return nullptr;
}

void TableMachine::StartDealing(eng::Routine deal) {
    MachineCtrl& ctrl = *MachineCtrl::instance;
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
