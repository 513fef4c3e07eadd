/*
 * Builds ready-made tweens for scene objects and plain values. The functions pair a getter with a
 * setter in a track and give it to the current runtime's runner, returning the handle for
 * chaining. Object tweens name the object itself as lifetime owner, which is what allows their
 * lambdas to capture it by reference: the tween stops before using them once that object is gone.
 */
#include "engine/anim/Tweening.h"

#include "engine/Runtime.h"
#include "engine/anim/TweenTracks.h"
#include "engine/core/SceneObject.h"

namespace eng::tween {
namespace {
TweenRunner& Runner() { return Runtime::current().tweens(); }
}  // namespace

// type_identity_t keeps the getter and setter out of deduction, so T comes from endValue or is
// given explicitly, and lambdas convert to std::function.
template <Tweenable T>
std::shared_ptr<Tween> To(const Object& lifetimeOwner, std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
    return Runner().Play(lifetimeOwner, duration,
                         std::make_unique<ValueTrack<T>>(std::move(getter), std::move(setter), endValue));
}

// The template's body is in this source file, so other sources can link only to the types
// instantiated here. A further type also needs Interpolate and Offset overloads.
template std::shared_ptr<Tween> To<float>(const Object&, std::function<float()>, std::function<void(float)>, float,
                                          float);
template std::shared_ptr<Tween> To<Vec2>(const Object&, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template std::shared_ptr<Tween> To<Color>(const Object&, std::function<Color()>, std::function<void(Color)>, Color,
                                          float);

// The getter runs once, when the tween begins. Later steps write from that start value,
// overwriting position changes made elsewhere in the meantime.
std::shared_ptr<Tween> LocalMove(SceneObject& object, Vec2 endValue, float duration) {
    return To<Vec2>(
        object, [&object] { return object.localPosition(); }, [&object](Vec2 p) { object.SetLocalPosition(p); },
        endValue, duration);
}

std::shared_ptr<Tween> Move(SceneObject& object, Vec2 endWorldPosition, float duration) {
    return To<Vec2>(
        object, [&object] { return object.worldPosition(); }, [&object](Vec2 p) { object.SetWorldPosition(p); },
        endWorldPosition, duration);
}

std::shared_ptr<Tween> AnchorMove(SceneObject& object, Vec2 endAnchoredPosition, float duration) {
    return To<Vec2>(
        object, [&object] { return object.anchoredPosition(); },
        [&object](Vec2 p) { object.SetAnchoredPosition(p); }, endAnchoredPosition, duration);
}

std::shared_ptr<Tween> Scale(SceneObject& object, Vec2 endScale, float duration) {
    return To<Vec2>(
        object, [&object] { return object.localScale(); }, [&object](Vec2 s) { object.SetLocalScale(s); }, endScale,
        duration);
}

std::shared_ptr<Tween> Scale(SceneObject& object, float endUniformScale, float duration) {
    // Made relative, the value is added to both axes: a start of (1, 2) with 0.5 ends at (1.5,
    // 2.5).
    return Scale(object, Vec2{endUniformScale, endUniformScale}, duration);
}

std::shared_ptr<Tween> Rotate(SceneObject& object, float endDegrees, float duration, RotateMode mode) {
    // Fast takes the shortest way: from 350 to 10 the track restarts at -10 and turns 20 degrees,
    // where otherwise it would turn back through 340.
    auto track = std::make_unique<RotateTrack>([&object] { return object.localRotation(); },
                                               [&object](float d) { object.SetLocalRotation(d); }, endDegrees,
                                               mode == RotateMode::Fast);
    return Runner().Play(object, duration, std::move(track));
}

std::shared_ptr<Tween> ShakeScale(SceneObject& object, float duration, Vec2 strength, int vibrato) {
    auto track = std::make_unique<ShakeTrack>([&object] { return object.localScale(); },
                                              [&object](Vec2 s) { object.SetLocalScale(s); }, strength, vibrato);
    // Linear replaces the default OutQuad so that the swings are evenly spaced in time.
    // SetRelative has no effect here, as the track ignores that flag.
    return Runner().Play(object, duration, std::move(track))->SetEase(Ease::Linear);
}

std::shared_ptr<Tween> ShakeScale(SceneObject& object, float duration, float strength, int vibrato) {
    return ShakeScale(object, duration, Vec2{strength, strength}, vibrato);
}

int KillTweensOf(const Object& target, bool complete) { return Runner().KillTweensOf(target, complete); }
// Completion actions run inside this call, before it returns.
int CompleteTweensOf(const Object& target) { return KillTweensOf(target, true); }
bool IsTweening(const Object& target) { return Runner().IsTweening(target); }

}  // namespace eng::tween
