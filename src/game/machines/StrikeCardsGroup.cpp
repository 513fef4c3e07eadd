/*
 * Drives what one level shows through a round: ResetGroup puts it at rest, PlayStrike uncovers it
 * and hands its cards to the machine, DealWin announces a win in the dealt hand, and DrawWin shows
 * the final amounts and then covers the level. Tweens and direct writes both change the label, so
 * the methods that change it finish its running tweens first.
 */
#include "game/machines/StrikeCardsGroup.h"

#include <utility>

#include "engine/anim/Tweening.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/machines/MyCard.h"
#include "game/poker/TextEdit.h"
#include "game/machines/DealSpeed.h"
#include "game/machines/MachineMultiStrike.h"
#include "game/machines/MachineParts.h"
#include "game/presentation/AnimTool.h"

namespace parts = machine_parts;

void StrikeCardsGroup::Awake() {
    const std::vector<MyCard*> found = gameObject().GetComponentsInChildren<MyCard>(true);
    // Slots beyond the cards found stay null, so the loops over cards check each one; surplus
    // cards are ignored.
    for (std::size_t i = 0; i < cards.size() && i < found.size(); ++i) cards[i] = found[i];
}

void StrikeCardsGroup::Start() { parts::Show(objWinAnim, false); }

int StrikeCardsGroup::Position() const { return gameObject().siblingIndex(); }

void StrikeCardsGroup::ResetGroup() {
    parts::Show(objStrikeMask, false);
    parts::Show(objStrikeAlphaMask, true);
    parts::Show(objStrikeTip, true);
    parts::SetText(txtStrikeWin, kRestWin);
    parts::SetText(txtStrikeBetWin, kRestBetWin);
    SetLabel(std::to_string(Position() + 1) + kLevelSuffix);
    for (const eng::Ref<MyCard>& card : cards)
        if (card) card->OnMachineInit();
    parts::Show(objPsBet, false);
}

void StrikeCardsGroup::PlayStrike(MachineMultiStrike& machine) {
    machine.curCards = cards;
    parts::Show(objStrikeAlphaMask, false);
    // The box takes the label's place beside the cards, so GAME OVER covers none of them.
    if (machine.txtStateTip)
        if (eng::SceneObject* box = machine.txtStateTip->gameObject().parent()) {
            box->SetParent(&gameObject());
            // Must run before the position is read: a label still moving from DealWin would give
            // the box a point on its path.
            FinishLabelAnimations();
            box->SetLocalPosition(txtStrikeWinType ? txtStrikeWinType->gameObject().localPosition() : eng::Vec2{});
        }
    parts::Show(objPsBet, true);
    parts::Show(objStrikeTip, false);
}

void StrikeCardsGroup::ClearStrikeWin() { SetLabel(""); }

void StrikeCardsGroup::SetLabel(std::string text) {
    FinishLabelAnimations();
    parts::SetText(txtStrikeWinType, std::move(text));
}

void StrikeCardsGroup::FinishLabelAnimations() {
    if (!txtStrikeWinType) return;
    // Finishing one step starts the next, so finish until nothing runs.
    while (eng::tween::CompleteTweensOf(txtStrikeWinType->gameObject()) > 0) {
    }
}

void StrikeCardsGroup::DealWin(const std::string& winName) {
    if (!txtStrikeWinType) return;
    FinishLabelAnimations();
    eng::SceneObject& label = txtStrikeWinType->gameObject();
    // Read after earlier tweens are finished and before the label is centred, so it is the resting
    // place the label returns to.
    const eng::Vec2 home = label.worldPosition();
    label.SetLocalPosition({0, 0});
    label.SetLocalScale(0.0f);
    txtStrikeWinType->SetText(winName);
    eng::Ref<eng::Text> text(txtStrikeWinType);
    // The label grows for 0.5 s to three times its size, rests 0.5 s, then shrinks and moves home
    // together in 0.5 s. The name gets its line breaks only once it is home.
    eng::tween::Scale(label, kLabelGrownScale, kLabelGrowSeconds)
        ->SetEase(eng::Ease::OutBack)
        ->OnComplete([text, home, winName] {
            if (!text) return;
            eng::SceneObject& settling = text->gameObject();
            eng::tween::Scale(settling, 1.0f, kLabelReturnSeconds)->SetDelay(kLabelRestSeconds);
            eng::tween::Move(settling, home, kLabelReturnSeconds)
                ->SetDelay(kLabelRestSeconds)
                ->OnComplete([text, winName] {
                    if (text) text->SetText(GetStrikeWinTypeStr(winName));
                });
        });
}

void StrikeCardsGroup::DrawWin(const std::string& winName, std::int64_t winCoins) {
    parts::SetText(txtStrikeWin, "WIN: 0");
    parts::SetText(txtStrikeBetWin, "HAND.TOTAL: 0");
    parts::CountTo(txtStrikeWin, winCoins);
    // Each step up the ladder doubles the pay: a win of 25 counts to 25 at position 0 and to 100
    // at position 2.
    parts::CountTo(txtStrikeBetWin, winCoins << Position());
    SetLabel(GetStrikeWinTypeStr(winName));
    StartCoroutine(DrawWinAnim());
}

eng::Routine StrikeCardsGroup::DrawWinAnim() {
    co_await DealSpeed::Pause(kCoverDelaySeconds);
    parts::Show(objStrikeMask, true);
    HideHeldMarkers();
}

void StrikeCardsGroup::HideHeldMarkers() {
    for (const eng::Ref<MyCard>& card : cards)
        if (card && card->imgHeld) card->imgHeld->gameObject().SetActive(false);
}

std::string StrikeCardsGroup::GetStrikeWinTypeStr(const std::string& winType) {
    std::string text = winType;
    // The pairs apply in order to the same text. In ROYAL FLUSH NO DEUCES the break after FLUSH
    // uses up the space, so the later NO pair finds nothing and only one break appears.
    for (const auto& [from, to] : {std::pair{"R ", "R\n"}, std::pair{" THRU", "\nTHRU"}, std::pair{"H ", "H\n"},
                                   std::pair{", W", ",\nW"}, std::pair{" NO", "\nNO"}})
        text = poker::text::ReplaceAll(std::move(text), from, to);
    return text;
}
