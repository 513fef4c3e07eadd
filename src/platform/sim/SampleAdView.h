#pragma once
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace plat {

// The simulated network's full-screen ad: labelled as a sample on every
// side, with a countdown and a close control that the network shows once
// the countdown has run out.
class SampleAdView {
public:
    static constexpr const char* kName = "SampleAd";

    struct Parts {
        eng::SceneObject* root = nullptr;
        eng::Text* countdown = nullptr;
        eng::Button* close = nullptr;
        eng::Image* progress = nullptr;  // filled from left to right as the ad plays
    };
    static Parts Open(bool rewarded, std::function<void()> onClose);
    static void Close(eng::Ref<eng::SceneObject>& view);
    static std::string CountdownText(bool rewarded, int secondsLeft);
};

}  // namespace plat
