#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng
class Win;

// The frame of one extra hand of the multi-hand machine: a dimming mask for
// a losing hand, a frame tinted with the win's colour and the win's name,
// which pops up and fades away again, then stays small on a tag under the hand.
class ExtraCardsGroup : public eng::Component {
public:
    static constexpr float kNamePopSeconds = 0.5f;
    static constexpr float kNameShownSeconds = 1.5f;
    static constexpr float kNameShrinkSeconds = 0.3f;
    static constexpr eng::Vec2 kLabelPadding{4, 3};
    static constexpr eng::Color kDarkLetters = eng::Color::Rgb255(24, 16, 8);
    static constexpr eng::Color kLightLetters = eng::Color::White();

    eng::Ref<eng::SceneObject> objCardsMask;
    eng::Ref<eng::Image> imgWin;
    eng::Ref<eng::Text> txtWin;
    eng::Ref<eng::Text> txtWinTag;

    // No mask, no frame, no name.
    void ResetGroup();
    void GroupWin(const Win& win);

private:
    static void Label(eng::Text& text, const std::string& name, eng::Color colour);
    // A name still popping from the last round must not clear this round's.
    void StopNameAnimations();
};
