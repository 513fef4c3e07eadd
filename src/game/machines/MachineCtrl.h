#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/cards/CardData.h"
#include "game/cards/CardType.h"
#include "game/cards/DealState.h"
#include "game/cards/LevelDelegate.h"
#include "game/cards/LevelScene.h"
#include "game/cards/MyDelegate.h"
#include "game/cards/WinType.h"
#include "game/machines/IMachine.h"

namespace eng {
class SceneObject;
class Image;
}  // namespace eng
class PayTable;
class UIChooseBetPanel;

// The poker table's controller: the state the evaluator, the pay tables and
// the machines share.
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
    std::vector<IMachine*> machines;
    IMachine* curMachine = nullptr;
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
    MyDelegate<> del_onMachineExit;
    bool isSetResult = false;
    bool isSetFlush = false;
    CardType type1 = CardType::_2;
    CardType type2 = CardType::_2;
    CardType type3 = CardType::_2;
    CardType type4 = CardType::_2;
    CardType type5 = CardType::_2;
    int curBetId = 1;
    static eng::Ref<MachineCtrl> instance;
    eng::Ref<eng::Image> imgLogo;
    eng::Ref<eng::Image> imgLogo2;

    // Coins per credit: the bet chosen on the ladder panel.
    std::int64_t ChooseBet() const;
    // The cost of one hand: the chosen bet times the bet multiplier.
    std::int64_t CurBetCoins() const;
    // Appends one card of every rank for each suit picture, suit by suit.
    void InitCards();

    static std::string GetLevelNameStr(LevelScene level);
    // A hand's name as the current game shows it ("WILD" for "DEUCE" unless deuces are wild).
    static std::string GetPayStr(WinType winType);

    void Awake() override;
    void OnDestroy() override;
};
