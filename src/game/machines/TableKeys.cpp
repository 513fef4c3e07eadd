/*
 * Polls the keyboard once a frame and turns key presses into card touches and DEAL/DRAW presses on
 * the current machine. Player keys go through KeyTap, which decides whether a control can be
 * reached; the developer keys skip that check and are read first, before the early return for
 * frames without a player key.
 */
#include "game/machines/TableKeys.h"

#include <algorithm>
#include <array>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/services/DevMode.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyTap.h"
#include "game/machines/MachineCtrl.h"
#include "game/machines/MyCard.h"
#include "game/machines/TestTool.h"
#include "game/machines/TableMachine.h"

namespace {
constexpr std::array<eng::Key, 5> kCardKeys{eng::Key::Num1, eng::Key::Num2, eng::Key::Num3, eng::Key::Num4,
                                            eng::Key::Num5};
}  // namespace

void TableKeys::Update() {
    using eng::Input;
    if (eng::DevMode::enabled()) PollDeveloperKeys();
    const bool cardKey = std::any_of(kCardKeys.begin(), kCardKeys.end(), [](eng::Key k) { return Input::GetKeyDown(k); });
    const bool dealKey = Input::GetKeyDown(eng::Key::Return) || Input::GetKeyDown(eng::Key::Space);
    if (!cardKey && !dealKey) return;  // the common frame: nothing to look up
    MachineCtrl* ctrl = MachineCtrl::instance().get();
    if (!ctrl || !ctrl->curMachine) return;
    const std::vector<MyCard*> cards = ctrl->curMachine->CardsInPlay();
    // Key i touches the card at index i. Cards go before DEAL/DRAW, so a touch made in the same
    // frame as Return lands before the press.
    for (std::size_t i = 0; i < kCardKeys.size() && i < cards.size(); ++i)
        if (Input::GetKeyDown(kCardKeys[i]) && eng::KeyTap::Reaches(cards[i]->gameObject())) cards[i]->OnTouched();
    if (!dealKey) return;
    // While cards move the mask stands for the table: the key presses DEAL/DRAW through it.
    if (eng::Button* deal = ctrl->curMachine->btnDeal.get(); deal && !eng::KeyTap::Click(*deal) && ctrl->objGameMask &&
                                                           eng::KeyTap::Reaches(*ctrl->objGameMask))
        ctrl->OnBtnDeal();
}

void TableKeys::PollDeveloperKeys() {
    using eng::Input;
    MachineCtrl* ctrl = MachineCtrl::instance().get();
    // Calls the controller directly, so covers, panels and the input mask do not stop it.
    if (Input::GetKeyDown(eng::Key::D) && ctrl && ctrl->curMachine) ctrl->OnBtnDeal();
    if (Input::GetKeyDown(eng::Key::T) && TestTool::instance()) {
        eng::SceneObject& tool = TestTool::instance()->gameObject();
        tool.SetActive(!tool.activeSelf());
    }
}
