#include "game/machines/ExtraCardsGroup.h"

#include "engine/anim/Tweening.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/MachineCtrl.h"
#include "game/cards/Win.h"

void ExtraCardsGroup::ResetGroup() {
    if (objCardsMask) objCardsMask->SetActive(false);
    if (imgWin) imgWin->gameObject().SetActive(false);
    if (!txtWin) return;
    StopNameAnimations();
    txtWin->SetText("");
    txtWin->gameObject().SetLocalScale(0.0f);
}

void ExtraCardsGroup::GroupWin(const Win& win) {
    if (txtWin) {
        StopNameAnimations();
        eng::SceneObject& name = txtWin->gameObject();
        txtWin->SetText(MachineCtrl::GetPayStr(win.winType));
        eng::tween::Scale(name, 1.0f, kNamePopSeconds)->SetEase(eng::Ease::OutBack);
        eng::tween::Scale(name, 0.0f, kNameShrinkSeconds)
            ->SetDelay(kNameShownSeconds)
            ->OnComplete([text = eng::Ref<eng::Text>(txtWin)] {
                if (text) text->SetText("");
            });
    }
    if (imgWin) {
        imgWin->gameObject().SetActive(true);
        imgWin->SetColor(win.winColor);
    }
}

void ExtraCardsGroup::StopNameAnimations() { eng::tween::KillTweensOf(txtWin->gameObject()); }
