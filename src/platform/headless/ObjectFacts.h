#pragma once
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace eng {
class SceneObject;
}

namespace plat {

// What a script can read of one object. Only the fields that apply are set:
// text for a Text (a Button shows the Text beneath it, its caption),
// interactable for a Button, color for a Graphic, sprite for an Image with a
// sprite, fill for an Image that fills.
struct ObjectFacts {
    bool active = false;  // shown in the hierarchy
    std::optional<std::string> text;
    std::optional<bool> interactable;
    std::optional<eng::Color> color;
    std::optional<std::string> sprite;
    std::optional<float> fill;

    static ObjectFacts Of(const eng::SceneObject& object);
    // "active=1 text=\"DEAL\" interactable=1 color=1.000,1.000,1.000,1.000"
    std::string Describe() const;
};

// "r,g,b,a" with three decimals.
std::string DescribeColor(const eng::Color& color);

}  // namespace plat
