#pragma once
#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiBuild.h"
#include "game/art/ArtNames.h"
#include "game/art/Palette.h"

// The look every scene builder takes its type sizes, text colours, button and
// panel styles from, so a screen built tomorrow matches the ones built today.
// Sizes are in units of the 720 x 1280 reference canvas.
namespace theme {

// The type scale: every text takes one of these steps.
namespace type {
inline constexpr float kHero = 72;      // splash title, the big win's amount
inline constexpr float kDisplay = 60;   // screen titles, headline amounts
inline constexpr float kHeadline = 46;  // the hand's name under the cards, offers
inline constexpr float kTitle = 40;     // panel titles, tips, ladder rungs
inline constexpr float kBody = 34;      // switch labels, button captions, amounts
inline constexpr float kLabel = 28;     // sub-titles, small captions on panels
inline constexpr float kCaption = 24;   // meter captions, notes
inline constexpr float kSmall = 20;     // fine print, tags
inline constexpr float kMinimum = 16;   // the least any text that must be read may take
inline constexpr float kGiant = 88;     // the bonus wheel's prize
}  // namespace type

// Text colours.
inline constexpr eng::Color kText = art::palette::kWhite;
inline constexpr eng::Color kTextAccent = art::palette::kGold;
inline constexpr eng::Color kTextSoft = art::palette::kSky;
inline constexpr eng::Color kTextFaint = eng::Color::Rgb255(150, 180, 230, 170);
inline constexpr eng::Color kTextOnLight = art::palette::kInk;
inline constexpr eng::Color kTextShadow = eng::Color::Rgb255(0, 0, 0, 150);

// Surfaces.
inline constexpr eng::Color kLetterbox = eng::Color::Rgb255(4, 6, 20);
inline constexpr eng::Color kDim = eng::Color::Rgb255(0, 0, 0, 160);      // behind a tip
inline constexpr eng::Color kDimDeep = eng::Color::Rgb255(0, 0, 0, 190);  // behind a popup
inline constexpr eng::Color kView = eng::Color::Rgb255(8, 14, 44, 200);   // a well inside a panel
inline constexpr eng::Color kViewSolid = eng::Color::Rgb255(8, 14, 44, 228);
inline constexpr eng::Color kRowFrame = eng::Color::Rgb255(255, 255, 255, 70);

// Bold type, shrinking to fit its rect: titles, captions, amounts.
inline eng::ui::TextOptions Bold(float size, eng::Color color = kText,
                                 eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter) {
    return {.size = size, .color = color, .alignment = alignment, .style = eng::FontStyle::Bold, .bestFit = true};
}
// Regular type for sentences, wrapped in its rect.
inline eng::ui::TextOptions Prose(float size, eng::Color color = kText) {
    return {.size = size, .color = color, .wrap = true};
}

// A glossy button: its picture, the colour drawn when the picture is missing,
// and the ink of its caption.
struct ButtonStyle {
    const char* sprite;
    eng::Color fallback;
    eng::Color caption;
};
inline constexpr ButtonStyle kGoldButton{art::names::kButtonGold, art::palette::kGold, kText};
inline constexpr ButtonStyle kBlueButton{art::names::kButtonBlue, art::palette::kRoyal, kText};
inline constexpr ButtonStyle kGreenButton{art::names::kButtonGreen, art::palette::kFeltLight, kText};
inline constexpr ButtonStyle kRedButton{art::names::kButtonRed, art::palette::kBackRed, kText};
// A caption takes this share of its button's height.
inline constexpr float kCaptionShare = 0.42f;

// Panels: the body's picture and fallback, the close control, the title's share of its band.
inline constexpr const char* kPanelSprite = art::names::kPanel;
inline constexpr eng::Color kPanelFallback = art::palette::kNavy;
inline constexpr float kCloseSize = 72;
inline constexpr float kTitleShare = 0.6f;

}  // namespace theme
