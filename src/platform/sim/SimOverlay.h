#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

// The simulators' own screens: a canvas over everything the game draws,
// whose dim backdrop takes every tap so nothing under it reacts, with the
// plain rounded cards and buttons of a system sheet (the platform's look,
// not the game's).
namespace sim_overlay {

// Drawn above every canvas of the game.
constexpr int kSortingOrder = 10000;

// The yellow of the badge that names a simulator, and the dark ink of the system sheets.
inline const eng::Color kBadgeColor = eng::Color::Rgb255(255, 204, 0);
inline const eng::Color kInk = eng::Color::Rgb255(28, 28, 30);

// A new overlay root in the active scene; null when no scene is open.
eng::SceneObject* Open(const std::string& name, eng::Color backdrop);
void Close(eng::Ref<eng::SceneObject>& overlay);

eng::SceneObject& Card(eng::SceneObject& parent, const std::string& name, eng::Vec2 at, eng::Vec2 size,
                       eng::Color color);
eng::Text& Label(eng::SceneObject& parent, const std::string& name, const std::string& text, eng::Vec2 at,
                 eng::Vec2 size, float fontSize, eng::Color color, bool bold = false);
// The badge naming the simulator, so a player never takes it for the real service.
void Badge(eng::SceneObject& parent, const std::string& text, eng::Vec2 at, eng::Vec2 size, float fontSize);
eng::Button& Button(eng::SceneObject& parent, const std::string& name, const std::string& caption, eng::Vec2 at,
                    eng::Vec2 size, eng::Color color, eng::Color textColor, std::function<void()> onClick);

}  // namespace sim_overlay
