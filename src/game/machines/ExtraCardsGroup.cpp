/*
 * Shows the result of one extra hand. GroupWin starts two timed scalings of the name and tints the
 * frame; ResetGroup stops them and hides everything for the next round.
 */
#include "game/machines/ExtraCardsGroup.h"

#include "engine/anim/Tweening.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/MachineCtrl.h"
#include "game/cards/Win.h"

namespace {
// Perceived brightness, as a screen shows it.
bool IsLight(eng::Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b > 0.6f; }
}  // namespace

void ExtraCardsGroup::ResetGroup() {
    if (objCardsMask) objCardsMask->SetActive(false);
    if (imgWin) imgWin->gameObject().SetActive(false);
    if (!txtWin) return;
    StopNameAnimations();
    txtWin->SetText("");
    // Scaled to nothing, so that the next name pops up from zero.
    txtWin->gameObject().SetLocalScale(0.0f);
}

void ExtraCardsGroup::GroupWin(const Win& win) {
    if (txtWin) {
        StopNameAnimations();
        eng::SceneObject& name = txtWin->gameObject();
        txtWin->SetText(MachineCtrl::GetPayStr(win.winType));
        // The name sits on a label of the win's colour, in the letter colour that reads best on it.
        txtWin->SetPlate(win.winColor, kLabelPadding);
        // Full yellow weighs 0.886, above 0.6, and gets dark letters; full blue weighs 0.114 and
        // gets light ones.
        txtWin->SetColor(IsLight(win.winColor) ? kDarkLetters : kLightLetters);
        eng::tween::Scale(name, 1.0f, kNamePopSeconds)->SetEase(eng::Ease::OutBack);
        // Starts at 1.5 s, well after the pop ended at 0.5 s, so the two never scale the name
        // together.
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
