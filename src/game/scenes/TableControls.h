#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiBuild.h"
#include "game/scenes/Theme.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng
class PayTable;

// The controls along the foot of the table that every machine shows the
// same way: the glossy buttons of the bottom row and the dark meters with a
// caption above their value.
namespace table_controls {

inline constexpr float kButtonsY = -520;
inline constexpr float kButtonHeight = 104;
inline constexpr float kMetersY = -370;
inline constexpr float kMeterHeight = 96;

// A button of the theme's style with its caption in bold, shrinking to fit.
eng::Button& NewTableButton(eng::SceneObject& parent, std::string name, eng::ui::Place place,
                            const theme::ButtonStyle& style, std::string caption);
// The buttons every machine has, each in its own colour.
eng::Button& NewChooseBetButton(eng::SceneObject& parent, eng::ui::Place place);
eng::Button& NewMaxBetButton(eng::SceneObject& parent, std::string name, eng::ui::Place place);
eng::Button& NewDealButton(eng::SceneObject& parent, eng::ui::Place place);
// The PAYS button of the multi modes, opening the pay table panel.
eng::Button& NewPaysButton(eng::SceneObject& parent, eng::ui::Place place);
void OpensPayTable(eng::Button& pays, PayTable& table);
// The places of the bottom row of buttons of these widths, left to right.
std::vector<eng::ui::Place> ButtonRow(std::span<const float> widths, float gap);
// A plate named `plate` with its caption above the value text named `value`; returns the value.
eng::Text& NewMeter(eng::SceneObject& parent, std::string plate, std::string value, eng::ui::Place place,
                    const std::string& caption);
// The player's coins, kept up to date by a CreditsMeter.
void NewCreditsMeter(eng::SceneObject& parent, eng::ui::Place place);
// Where this table's mini tips show ("objMiniTipSpot"): a place that covers no card, hold marker or meter.
void NewMiniTipSpot(eng::SceneObject& parent, eng::Vec2 at);
// The places of a row of meters of one width, left to right.
std::vector<eng::ui::Place> MeterRow(int count, float width, float gap);
// A white rounded frame, clear inside, for a colour to tint: a winning hand's
// frame, the glow round the strike level in play. Made on first use.
eng::SpritePtr FrameSprite();
// The centres of a row of widths laid left to right with gap between them, centred on x = 0.
std::vector<float> RowCentres(std::span<const float> widths, float gap);

}  // namespace table_controls
