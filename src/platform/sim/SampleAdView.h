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
// side, with a countdown and a close control. An interstitial's close shows
// once the countdown has run out; a rewarded video's from the start, and
// pressed early it asks first, on a question the network shows and hides.
class SampleAdView {
public:
    static constexpr const char* kName = "SampleAd";
    static constexpr const char* kForfeitQuestion = "Close the video? You will lose the reward.";

    struct Parts {
        eng::SceneObject* root = nullptr;
        eng::Text* countdown = nullptr;
        eng::Button* close = nullptr;
        eng::Image* progress = nullptr;  // filled from left to right as the ad plays
        eng::SceneObject* question = nullptr;  // rewarded only: close early, or resume
    };
    struct Actions {
        std::function<void()> close;
        std::function<void()> forfeit;  // the question's CLOSE
        std::function<void()> resume;   // its RESUME
    };
    static Parts Open(bool rewarded, Actions actions);
    static void Close(eng::Ref<eng::SceneObject>& view);
    static std::string CountdownText(bool rewarded, int secondsLeft);
};

}  // namespace plat
