#pragma once
#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

// The bonuses' pictures: the gift, the wheel's discs and pointer, the daily
// ticks, the timed-collect markers and the red notice badge.
namespace art::bonus_art {

eng::Bitmap Gift(int width, int height);
eng::Bitmap Deals(int width, int height);
inline constexpr int kWheelQuarters = 4;
// A quarter of a disc of eight slices in two alternating colours, its rim in
// gold: 0 top left, 1 top right, 2 bottom left, 3 bottom right. A disc is
// shown as four pictures, so no one picture turning on screen grows large.
eng::Bitmap WheelQuarter(eng::Color first, eng::Color second, int quarter, int width, int height);
// A gold arrow pointing left, at the wheel's 0 degree edge on its right.
eng::Bitmap WheelPointer(int width, int height);
eng::Bitmap Tick(int width, int height);
eng::Bitmap StepMarker(bool collected, int width, int height);
// A round dot with a white ring: red for the notice badge, blue for an info control.
eng::Bitmap Dot(eng::Color top, eng::Color bottom, int width, int height);

}  // namespace art::bonus_art
