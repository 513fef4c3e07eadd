#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiBuild.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

// The controls along the foot of the table that every machine shows the
// same way: the glossy buttons of the bottom row and the dark meters with a
// caption above their value.
namespace table_controls {

inline constexpr float kButtonsY = -520;
inline constexpr float kButtonHeight = 104;
inline constexpr float kMetersY = -370;
inline constexpr float kMeterHeight = 96;

// A button with its caption in bold white, shrinking to fit.
eng::Button& NewTableButton(eng::SceneObject& parent, std::string name, eng::ui::Place place, const char* sprite,
                            eng::Color fallback, std::string caption);
// A plate named `plate` with its caption above the value text named `value`; returns the value.
eng::Text& NewMeter(eng::SceneObject& parent, std::string plate, std::string value, eng::ui::Place place,
                    const std::string& caption);
// A white rounded frame, clear inside, for a colour to tint: a winning hand's
// frame, the glow round the strike level in play. Made on first use.
eng::SpritePtr FrameSprite();
// The centres of a row of widths laid left to right with gap between them, centred on x = 0.
std::vector<float> RowCentres(std::span<const float> widths, float gap);

}  // namespace table_controls
