#pragma once
#include <functional>
#include <string>

#include "engine/ui/UiBuild.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

// The parts the modal panels share: the dark blue body that takes taps (so
// a tap on the panel does not reach the dimming mask), a gold title and the
// round close control in the top right corner.
namespace panel_parts {

inline constexpr const char* kBackgroundName = "imgPanelBG";

// A panel body named after its component, centred in parent. Its picture is
// its first child, not its own: the dimming mask goes in before it, so the
// mask lies behind the whole panel and a tap anywhere on the panel stays on it.
eng::SceneObject& NewPanelBody(eng::SceneObject& parent, std::string name, eng::Vec2 size, bool takesTaps = true);
eng::Text& NewTitle(eng::SceneObject& panel, std::string name, std::string text, float height);
// "btnClose", running close when pressed.
eng::Button& NewCloseButton(eng::SceneObject& panel, std::function<void()> close);
// A coin panel's note for a player who cannot pay the next deal (hidden until then):
// "NOT ENOUGH COINS FOR THIS BET" on a red ribbon, and the free ways under it.
eng::SceneObject& NewShortOfCoinsNote(eng::SceneObject& panel, eng::Vec2 at, float width);

}  // namespace panel_parts
