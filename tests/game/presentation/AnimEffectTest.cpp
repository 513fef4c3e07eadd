/*
 * Shows a hidden picture carrying an AnimEffect and checks its position, scale and alpha at chosen
 * times. Each test sets the public fields while the object is still inactive, because
 * SetActive(true) starts the effect from them. RunSeconds and Frames then move the clock on, and
 * SetActive(false) ends a showing, which must leave no running tween for the next one to meet.
 */
#include "game/presentation/AnimEffect.h"

#include <gtest/gtest.h>

#include "engine/UiTestFixture.h"
#include "engine/anim/Tweening.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

using eng::SceneObject;

namespace {

class AnimEffectTest : public UiFixture {
protected:
    // Hidden, so the fields are set before the first showing plays.
    AnimEffect& NewEffect(eng::Vec2 at, AnimEffect::animType type) {
        eng::Image& picture = eng::ui::NewImage(canvas(), "imgEffect", {.at = at, .size = {80, 80}});
        picture.gameObject().SetActive(false);
        AnimEffect& effect = picture.gameObject().AddComponent<AnimEffect>();
        effect.type = type;
        return effect;
    }
};

TEST_F(AnimEffectTest, AMoveStartsFromHomeEveryTimeItIsShown) {
    AnimEffect& effect = NewEffect({10, 20}, AnimEffect::animType::move);
    effect.endPos = {200, 20};
    effect.delayTime = 0.1f;
    effect.myEase = eng::Ease::Linear;
    SceneObject& object = effect.gameObject();

    // The second pass begins with the object left at {200, 20}, so it proves that a showing
    // restarts from {10, 20} and not from where the last one ended.
    for (int showing = 0; showing < 2; ++showing) {
        object.SetActive(true);
        EXPECT_EQ(object.anchoredPosition(), (eng::Vec2{10, 20}));
        EXPECT_FLOAT_EQ(object.localScale().x, 0);
        RunSeconds(0.1);
        EXPECT_FLOAT_EQ(object.localScale().x, 1);
        RunSeconds(0.3);
        EXPECT_EQ(object.anchoredPosition(), (eng::Vec2{200, 20}));
        object.SetActive(false);
    }
}

TEST_F(AnimEffectTest, HidingMidMoveEndsTheMoveAtItsEnd) {
    AnimEffect& effect = NewEffect({10, 20}, AnimEffect::animType::move);
    effect.endPos = {200, 20};
    SceneObject& object = effect.gameObject();
    object.SetActive(true);
    Frames(5);
    // Only five frames have passed, yet the object must already be at endPos: hiding completes the
    // move instead of freezing it part way.
    object.SetActive(false);
    EXPECT_EQ(object.anchoredPosition(), (eng::Vec2{200, 20}));
}

TEST_F(AnimEffectTest, ALoopingScaleSwingsBetweenItsRatesAndStopsForGoodWhenHidden) {
    AnimEffect& effect = NewEffect({}, AnimEffect::animType::scale);
    effect.startScaleRate = 0.9f;
    effect.endScaleRate = 1.1f;
    effect.duringTime = 0.5f;
    effect.isLoop = true;
    effect.myEase = eng::Ease::Linear;
    SceneObject& object = effect.gameObject();

    object.SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(object.localScale().x, 0.9f);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(object.localScale().x, 1.1f);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(object.localScale().x, 0.9f);
    // A quarter of a second is half of the 0.5 s swing, so the linear scale is 0.9 + 0.2 * 0.5 =
    // 1.0 on the way back up.
    RunSeconds(0.25);
    EXPECT_NEAR(object.localScale().x, 1.0f, 1e-4f);

    object.SetActive(false);
    EXPECT_FALSE(eng::tween::IsTweening(object));
    object.SetActive(true);
    Frames(1);
    RunSeconds(0.25);
    EXPECT_NEAR(object.localScale().x, 1.0f, 1e-4f);  // one swing, nothing left of the last showing
}

TEST_F(AnimEffectTest, AFadeStartsClearAndRisesToItsAlphaAfterTheDelay) {
    AnimEffect& effect = NewEffect({}, AnimEffect::animType::fade);
    effect.endAlpha = 0.6f;
    effect.delayTime = 0.2f;
    SceneObject& object = effect.gameObject();
    auto& picture = *object.GetComponent<eng::Image>();

    object.SetActive(true);
    EXPECT_FLOAT_EQ(picture.alpha(), 0);
    RunSeconds(0.2);
    // The scale is already 1 when the 0.2 s delay ends while the alpha is still below its target,
    // so the fade itself only runs after the delay.
    EXPECT_FLOAT_EQ(object.localScale().x, 1);
    EXPECT_LT(picture.alpha(), 0.6f);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(picture.alpha(), 0.6f);
}

}  // namespace
