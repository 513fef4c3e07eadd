/*
 * Plays an entrance animation each time the object is enabled: back to the start position, hidden
 * for the delay, then a fade, a scale or a move. Awake records the position that OnEnable
 * restores, so it has to run first. OnDisable completes whatever is still running, and the looping
 * scale checks for that before it goes on.
 */
#include "game/presentation/AnimEffect.h"

#include "engine/anim/Tweening.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"

namespace tween = eng::tween;

void AnimEffect::Awake() { startPos = Position(); }

void AnimEffect::OnEnable() {
    // A finished move leaves the object at endPos, so without this the next showing would start
    // where the last one ended.
    SetPosition(startPos);
    StartCoroutine(Play());
}

void AnimEffect::OnDisable() {
    tween::CompleteTweensOf(gameObject());
    // A fade left running would brighten the picture during the next showing's delay.
    if (auto* picture = GetComponent<eng::Graphic>(); picture && type == animType::fade)
        tween::CompleteTweensOf(*picture);
}

// Under a Canvas positions are anchored, elsewhere local. Reading, writing and the move tween all
// ask here, so startPos and endPos stay in the same coordinates.
bool AnimEffect::IsRect() const { return gameObject().GetComponentInParent<eng::Canvas>() != nullptr; }

eng::Vec2 AnimEffect::Position() const {
    return IsRect() ? gameObject().anchoredPosition() : gameObject().localPosition();
}

void AnimEffect::SetPosition(eng::Vec2 position) {
    if (IsRect())
        gameObject().SetAnchoredPosition(position);
    else
        gameObject().SetLocalPosition(position);
}

eng::Routine AnimEffect::Play() {
    eng::SceneObject& self = gameObject();
    // Zero scale hides the object through the delay, whatever the type; the scale type then
    // replaces the 1 set after the wait with startScaleRate.
    self.SetLocalScale(0);
    if (auto* picture = GetComponent<eng::Graphic>(); picture && type == animType::fade) picture->SetAlpha(0);
    co_await eng::WaitSeconds{delayTime};
    self.SetLocalScale(1);
    switch (type) {
        case animType::fade:
            if (auto* picture = GetComponent<eng::Graphic>()) tween::Fade(*picture, endAlpha, duringTime);
            break;
        case animType::scale:
            self.SetLocalScale(startScaleRate);
            Swing();
            break;
        case animType::move:
            if (IsRect())
                tween::AnchorMove(self, endPos, duringTime)->SetEase(myEase);
            else
                tween::LocalMove(self, endPos, duringTime)->SetEase(myEase);
            break;
    }
}

// One pass scales to endScaleRate with myEase; when looping, a second tween returns to
// startScaleRate without setting that ease, and its completion calls Swing again. The callbacks
// hold a Ref and test it, because the component may be gone by the time they run.
void AnimEffect::Swing() {
    eng::Ref<AnimEffect> me = this;
    tween::Scale(gameObject(), endScaleRate, duringTime)->SetEase(myEase)->OnComplete([me] {
        // Hidden meanwhile: its animations were ended and must not start again.
        if (!me || !me->isLoop || !me->isActiveAndEnabled()) return;
        tween::Scale(me->gameObject(), me->startScaleRate, me->duringTime)->OnComplete([me] {
            if (me && me->isActiveAndEnabled()) me->Swing();
        });
    });
}
