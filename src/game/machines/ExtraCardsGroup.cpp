#include "game/machines/ExtraCardsGroup.h"

#include "engine/anim/Tweening.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/machines/MachineCtrl.h"
#include "game/machines/Win.h"

namespace {
// Perceived brightness, as a screen shows it.
bool IsLight(eng::Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b > 0.6f; }
}  // namespace

void ExtraCardsGroup::ResetGroup() {
    if (objCardsMask) objCardsMask->SetActive(false);
    if (imgWin) imgWin->gameObject().SetActive(false);
    if (txtWinTag) txtWinTag->SetText("");
    if (!txtWin) return;
    StopNameAnimations();
    txtWin->SetText("");
    txtWin->gameObject().SetLocalScale(0.0f);
}

void ExtraCardsGroup::GroupWin(const Win& win) {
    const std::string name = MachineCtrl::GetPayStr(win.winType);
    // The tag takes the name once the popped name has gone, so it never shows twice.
    if (txtWinTag && !txtWin) Label(*txtWinTag, name, win.winColor);
    if (txtWin) {
        StopNameAnimations();
        Label(*txtWin, name, win.winColor);
        eng::tween::Scale(txtWin->gameObject(), 1.0f, kNamePopSeconds)->SetEase(eng::Ease::OutBack);
        eng::tween::Scale(txtWin->gameObject(), 0.0f, kNameShrinkSeconds)
            ->SetDelay(kNameShownSeconds)
            ->OnComplete([text = eng::Ref<eng::Text>(txtWin), tag = eng::Ref<eng::Text>(txtWinTag), name,
                          colour = win.winColor] {
                if (text) text->SetText("");
                if (tag) Label(*tag, name, colour);
            });
    }
    if (imgWin) {
        imgWin->gameObject().SetActive(true);
        imgWin->SetColor(win.winColor);
    }
}

// The name sits on a label of the win's colour, in the letter colour that reads best on it.
void ExtraCardsGroup::Label(eng::Text& text, const std::string& name, eng::Color colour) {
    text.SetText(name);
    text.SetPlate(colour, kLabelPadding);
    text.SetColor(IsLight(colour) ? kDarkLetters : kLightLetters);
}

void ExtraCardsGroup::StopNameAnimations() { eng::tween::KillTweensOf(txtWin->gameObject()); }
