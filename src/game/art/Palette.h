/*
 * Names the fixed colours for the art and the gold gradient built from them. The colours are
 * inline constants, so every source that includes them shares one definition and a change here
 * reaches each picture using that name. Many come as a light tone with darker partners, ready to
 * serve as the two ends of a gradient.
 */
#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Paint.h"

// The colours every picture draws from, so table, cards and lobby match.
namespace art::palette {

using eng::Color;

inline constexpr Color kSuitRed = Color::Rgb255(214, 22, 38);
inline constexpr Color kSuitRedDark = Color::Rgb255(160, 8, 22);
// Kept above pure black so that its dark partner still has room to look darker.
inline constexpr Color kSuitBlack = Color::Rgb255(36, 36, 44);
inline constexpr Color kSuitBlackDark = Color::Rgb255(8, 8, 12);
// The four-colour deck prints clubs green and diamonds blue.
inline constexpr Color kSuitGreen = Color::Rgb255(18, 138, 58);
inline constexpr Color kSuitGreenDark = Color::Rgb255(6, 84, 30);
inline constexpr Color kSuitBlue = Color::Rgb255(24, 84, 210);
inline constexpr Color kSuitBlueDark = Color::Rgb255(10, 44, 140);

// The first three tones form GoldRamp, at 0, 0.5 and 1; the fourth is darker still and stays
// outside it. Changing one of the three recolours every GoldPlate.
inline constexpr Color kGoldLight = Color::Rgb255(255, 240, 160);
inline constexpr Color kGold = Color::Rgb255(246, 190, 48);
inline constexpr Color kGoldDeep = Color::Rgb255(206, 134, 18);
inline constexpr Color kGoldDark = Color::Rgb255(130, 76, 6);

inline constexpr Color kCardWhite = Color::Rgb255(255, 255, 255);
// Close to white on purpose of shading: MiniCard runs from kCardWhite at the top to this at the
// foot.
inline constexpr Color kCardCream = Color::Rgb255(248, 246, 238);
inline constexpr Color kCardEdge = Color::Rgb255(170, 170, 182);
// The fourth value is alpha: 110 of 255, about 43% opaque.
inline constexpr Color kShadow = Color::Rgb255(0, 0, 0, 110);

inline constexpr Color kFeltLight = Color::Rgb255(32, 138, 78);
inline constexpr Color kFelt = Color::Rgb255(16, 100, 56);
inline constexpr Color kFeltDark = Color::Rgb255(4, 40, 24);

inline constexpr Color kNavyDark = Color::Rgb255(8, 14, 44);
inline constexpr Color kNavy = Color::Rgb255(18, 34, 92);
inline constexpr Color kRoyal = Color::Rgb255(40, 84, 196);
inline constexpr Color kSky = Color::Rgb255(110, 180, 255);

inline constexpr Color kBackRed = Color::Rgb255(178, 18, 36);
inline constexpr Color kBackRedDark = Color::Rgb255(100, 6, 20);

inline constexpr Color kSkin = Color::Rgb255(252, 214, 180);
inline constexpr Color kSkinShade = Color::Rgb255(228, 170, 132);
inline constexpr Color kInk = Color::Rgb255(40, 24, 18);

inline constexpr Color kHollyGreen = Color::Rgb255(28, 128, 52);
inline constexpr Color kHollyDark = Color::Rgb255(10, 70, 28);
inline constexpr Color kBerry = Color::Rgb255(220, 20, 30);

// Polished gold from its lit top to its shaded foot: rims, plates, crowns.
inline std::vector<eng::GradientStop> GoldRamp() { return {{0, kGoldLight}, {0.5f, kGold}, {1, kGoldDeep}}; }

inline constexpr Color kWhite = Color::White();
inline constexpr Color kBlack = Color::Black();

}  // namespace art::palette
