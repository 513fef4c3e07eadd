#pragma once
#include <memory>

#include "engine/anim/Tweening.h"

namespace eng {

class CanvasGroup;
class Graphic;
class Image;

// Tweens of the UI's own properties; like every tween they stop once their
// graphic is gone.
namespace tween {
std::shared_ptr<Tween> Fade(Graphic& graphic, float endAlpha, float duration);
std::shared_ptr<Tween> Fade(CanvasGroup& group, float endAlpha, float duration);
std::shared_ptr<Tween> Color(Graphic& graphic, eng::Color endColor, float duration);
std::shared_ptr<Tween> Fill(Image& image, float endAmount, float duration);
}  // namespace tween

}  // namespace eng
