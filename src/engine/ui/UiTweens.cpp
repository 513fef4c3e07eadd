/*
 * Each helper gives To a getter, a setter, an end value and a duration, so the tween works on the
 * live property. The lambdas hold the component by reference, so they must not run after it is
 * gone.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace eng::tween {

std::shared_ptr<Tween> Fade(Graphic& graphic, float endAlpha, float duration) {
    return To<float>(
        graphic, [&graphic] { return graphic.alpha(); }, [&graphic](float a) { graphic.SetAlpha(a); }, endAlpha,
        duration);
}

std::shared_ptr<Tween> Fade(CanvasGroup& group, float endAlpha, float duration) {
    return To<float>(
        group, [&group] { return group.alpha(); }, [&group](float a) { group.SetAlpha(a); }, endAlpha, duration);
}

// The type is written eng::Color because plain Color inside this namespace names the function.
std::shared_ptr<Tween> Color(Graphic& graphic, eng::Color endColor, float duration) {
    return To<eng::Color>(
        graphic, [&graphic] { return graphic.color(); }, [&graphic](eng::Color c) { graphic.SetColor(c); },
        endColor, duration);
}

std::shared_ptr<Tween> Fill(Image& image, float endAmount, float duration) {
    return To<float>(
        image, [&image] { return image.fillAmount(); }, [&image](float f) { image.SetFillAmount(f); }, endAmount,
        duration);
}

}  // namespace eng::tween
