#pragma once
#include "engine/core/Math.h"
#include "engine/render/Path.h"

// Outlines the pictures are made of, in bitmap pixels (y down).
namespace art::shapes {

inline constexpr float kPi = 3.14159265358979f;

// Picture sizes are whole pixels; the drawing works in floats.
constexpr float Px(int pixels) { return static_cast<float>(pixels); }
constexpr bool IsRedSuit(int suit) { return suit == 1 || suit == 3; }
// The printed ink of a suit: red for hearts and diamonds, black for spades and
// clubs; in a four-colour deck clubs are green and diamonds blue.
eng::Color SuitInk(int suit, bool fourColour = false);
// The same ink a shade deeper, for the foot of a suit's gradient.
eng::Color SuitInkDark(int suit, bool fourColour = false);

// A suit (0 spade, 1 heart, 2 club, 3 diamond) as large as fits centred in `box`.
eng::Path Suit(int suit, const eng::Rect& box);
eng::Path Star(eng::Vec2 centre, float outerRadius, float innerRadius, int points, float turnDegrees = 0);
// A cog with round hole cut out (fill with EvenOdd).
eng::Path Gear(eng::Vec2 centre, float outerRadius, float innerRadius, float holeRadius, int teeth);
// Wedges of light from a centre: every other one of `count` equal sectors.
eng::Path Rays(eng::Vec2 centre, float radius, int count, float turnRadians = 0);
eng::Path Circle(eng::Vec2 centre, float radius);
eng::Path RoundedRect(const eng::Rect& box, float radius);
// The outline `by` pixels inside a box rounded by `radius`, its corners kept concentric.
eng::Path Inset(const eng::Rect& box, float by, float radius);
eng::Rect Shrink(const eng::Rect& box, float by);
// A straight line, for strokes.
eng::Path Line(eng::Vec2 from, eng::Vec2 to);

}  // namespace art::shapes
