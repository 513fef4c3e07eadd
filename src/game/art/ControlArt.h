#pragma once
#include "engine/render/Bitmap.h"
#include "game/art/Lettering.h"

// Things the player presses: glossy buttons, round icon buttons, switches, arrows.
namespace art::control_art {

enum class ButtonColor { Gold, Blue, Green, Red };
enum class RoundIcon { Back, Settings, Close, Plus };

// A rounded glossy button, bright enough that a grey tint reads as disabled.
eng::Bitmap Button(ButtonColor color, int width, int height);
eng::Bitmap RoundButton(RoundIcon icon, int width, int height);
eng::Bitmap Toggle(Lettering& letters, bool on, int width, int height);
eng::Bitmap Arrow(bool pointsRight, int width, int height);
// A light gold star with a warm rim, so a white tint shows it lit and a grey one unlit.
eng::Bitmap RateStar(int width, int height);

}  // namespace art::control_art
