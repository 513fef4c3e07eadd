/*
 * Sets the label's local rotation to 0 or 180 degrees in each late update, judged by the parent's
 * angle in the world, so turns further up the hierarchy count too.
 */
#include "game/presentation/KeepUpright.h"

#include <cmath>
#include <numbers>

#include "engine/core/SceneObject.h"

// A negative cosine means the parent's x axis points left: 135 degrees gives about -0.71, so 180.
float KeepUpright::TurnFor(float parentDegrees) {
    const float radians = parentDegrees / 180.0f * std::numbers::pi_v<float>;
    return std::cos(radians) < 0 ? 180.0f : 0.0f;
}

void KeepUpright::LateUpdate() {
    const eng::SceneObject* parent = gameObject().parent();
    if (!parent) return;
    const eng::Affine toWorld = parent->localToWorld();
    const float parentDegrees = std::atan2(toWorld.b, toWorld.a) * 180.0f / std::numbers::pi_v<float>;
    const float turn = TurnFor(parentDegrees);
    if (gameObject().localRotation() != turn) gameObject().SetLocalRotation(turn);
}
