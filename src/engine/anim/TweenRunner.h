#pragma once
#include <memory>
#include <vector>

namespace eng {

class Tween;

// Advances every running tween once per frame.
class TweenRunner {
public:
    void Add(std::shared_ptr<Tween> tween);
    void Update(float scaledDelta, float unscaledDelta);
    void Clear();
    std::size_t count() const { return tweens_.size(); }

private:
    std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace eng
