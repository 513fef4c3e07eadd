#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UiBuild.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

// Pieces the bonus builders share: captions, glossy buttons, a see-through
// picture and the red badge of a lobby control.
namespace bonus_parts {

// A picture that lets taps through.
eng::ui::ImageOptions Picture(const char* sprite, eng::Color fallback = eng::Color::Clear());
eng::Button& NewGlossyButton(eng::SceneObject& parent, std::string name, eng::ui::Place place, const char* sprite,
                             eng::Color fallback, std::string caption, std::function<void()> press);
// "imgBadge" in the top right corner of control, with a "!" on it; isDue decides when it shows.
void AddBadge(eng::SceneObject& control, std::function<bool()> isDue);

}  // namespace bonus_parts
