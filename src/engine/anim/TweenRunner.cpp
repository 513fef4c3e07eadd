#include "engine/anim/TweenRunner.h"

namespace eng {

void TweenRunner::Add(std::shared_ptr<Tween> tween) { tweens_.push_back(std::move(tween)); }
void TweenRunner::Update(float, float) {}
void TweenRunner::Clear() { tweens_.clear(); }

}  // namespace eng
