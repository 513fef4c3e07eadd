/*
 * Turns a tap that lands on the mask into a press of the current machine's deal button or a call
 * to hurry the cards. All objects under the tap are examined, because the mask lies over the
 * button.
 */
#include "game/machines/GameMaskTap.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRaycast.h"
#include "game/machines/MachineCtrl.h"
#include "game/machines/DealSpeed.h"
#include "game/machines/TableMachine.h"

namespace {
// Walks up the parents, so a hit on a child of the button counts too; null gives false.
bool IsWithin(const eng::SceneObject* object, const eng::SceneObject& ancestor) {
    for (; object; object = object->parent())
        if (object == &ancestor) return true;
    return false;
}
}  // namespace

void GameMaskTap::OnPointerClick(const eng::PointerEventData& e) {
    MachineCtrl* ctrl = MachineCtrl::instance().get();
    if (!ctrl || !ctrl->curMachine) return;
    const eng::Button* deal = ctrl->curMachine->btnDeal.get();
    const auto hits = eng::RaycastAll(e.position);
    const bool onDeal = deal && std::any_of(hits.begin(), hits.end(), [deal](const eng::RaycastHit& hit) {
        return IsWithin(hit.object, deal->gameObject());
    });
    if (onDeal)
        ctrl->OnBtnDeal();
    else
        DealSpeed::Hurry(true);
}
