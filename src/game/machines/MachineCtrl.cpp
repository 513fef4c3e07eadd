#include "game/machines/MachineCtrl.h"

#include "game/cards/MyExtension.h"
#include "game/progress/UIChooseBetPanel.h"

eng::Ref<MachineCtrl> MachineCtrl::instance;

void MachineCtrl::Awake() { instance = this; }

void MachineCtrl::OnDestroy() {
    if (instance == this) instance = nullptr;
}

std::int64_t MachineCtrl::ChooseBet() const {
    return chooseBetPanel ? chooseBetPanel->ChooseBet() : UIChooseBetPanel::kStartBet;
}

std::int64_t MachineCtrl::CurBetCoins() const { return ChooseBet() * curBetId; }

void MachineCtrl::InitCards() {
    const int suits = static_cast<int>(listCardTypeOf4.size());
    for (int suit = 0; suit < suits; ++suit)
        for (int rank = static_cast<int>(CardType::_2); rank <= static_cast<int>(CardType::_A); ++rank)
            listBaseCards.push_back(std::make_shared<const CardData>(static_cast<CardType>(rank), suit));
}

std::string MachineCtrl::GetLevelNameStr(LevelScene level) {
    std::string name(EnumName(level));
    name = MyExtension::ReplaceAll(std::move(name), "_", " ");
    name = MyExtension::ReplaceAll(std::move(name), "and", "&");
    name = MyExtension::ReplaceAll(std::move(name), "MULTIPLAY", "");
    return MyExtension::ReplaceAll(std::move(name), "MULTISTRIKE", "");
}

std::string MachineCtrl::GetPayStr(WinType winType) {
    std::string name(EnumName(winType));
    name = MyExtension::ReplaceAll(std::move(name), "_", " ");
    name = MyExtension::ReplaceAll(std::move(name), "d", ",");
    name = MyExtension::ReplaceAll(std::move(name), "g", "/");
    name = MyExtension::TrimStart(std::move(name));
    const bool deucesWild = instance && instance->wildType == CardType::_2;
    return deucesWild ? name : MyExtension::ReplaceAll(std::move(name), "DEUCE", "WILD");
}
