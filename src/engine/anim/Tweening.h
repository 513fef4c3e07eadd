#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/anim/Tween.h"
#include "engine/core/Math.h"

namespace eng {

class SceneObject;

enum class RotateMode {
    Fast,           // the shortest way to the angle, never more than 180 degrees
    FastBeyond360,  // every degree between: 0 -> 720 spins twice
};

template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Color>;

// Starting tweens. Each returns the running tween's handle; keep it only to
// change, complete or kill that tween later. Durations are in seconds of
// scaled time and the ease is Ease::OutQuad unless set.
namespace tween {

// Any property, through a getter and a setter. lifetimeOwner is the object
// the property belongs to: the tween stops once it is gone, and
// KillTweensOf(lifetimeOwner) reaches it. The UI's opacity and fill tweens
// are built on it, e.g. for an image's fill amount:
//   tween::To(image, [&image] { return image.fillAmount(); },
//             [&image](float f) { image.SetFillAmount(f); }, 1.0f, 0.5f);
template <Tweenable T>
std::shared_ptr<Tween> To(const Object& lifetimeOwner, std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration);

// Ready-made tweens of a scene object's transform, targeting the object.
std::shared_ptr<Tween> LocalMove(SceneObject& object, Vec2 endValue, float duration);
std::shared_ptr<Tween> Move(SceneObject& object, Vec2 endWorldPosition, float duration);
std::shared_ptr<Tween> AnchorMove(SceneObject& object, Vec2 endAnchoredPosition, float duration);
std::shared_ptr<Tween> Scale(SceneObject& object, Vec2 endScale, float duration);
std::shared_ptr<Tween> Scale(SceneObject& object, float endUniformScale, float duration);
// To an angle in degrees (counter-clockwise). With SetRelative the angle is
// a turn by that much in either mode.
std::shared_ptr<Tween> Rotate(SceneObject& object, float endDegrees, float duration,
                              RotateMode mode = RotateMode::Fast);
// A fading wobble of the scale that ends on the scale it started from; the
// same every time (no randomness). Its ease is Linear unless set.
std::shared_ptr<Tween> ShakeScale(SceneObject& object, float duration, Vec2 strength, int vibrato = 10);
std::shared_ptr<Tween> ShakeScale(SceneObject& object, float duration, float strength, int vibrato = 10);

// Stops the active tweens of target (the object they were started on),
// completing each first when complete is true; returns how many.
int KillTweensOf(const Object& target, bool complete = false);
// Finishes the target's running animations at once.
int CompleteTweensOf(const Object& target);
bool IsTweening(const Object& target);

}  // namespace tween
}  // namespace eng
