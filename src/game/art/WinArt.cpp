/*
 * Makes the big-win banner by picking a look for the tier and handing it to Lettering as a
 * LetterStyle. LookOf supplies the words and colours, while Banner derives the sizes from the
 * picture's height. The caller's Lettering draws into the Painter's transparent bitmap, which is
 * then moved out as the result.
 */
#include "game/art/WinArt.h"

#include "game/art/Drawing.h"

namespace art::win_art {
namespace {

struct BannerLook {
    const char* words;
    std::vector<eng::GradientStop> fill;
    Color outline;
    Color glow;
};

BannerLook LookOf(WinTier tier) {
    switch (tier) {
        case WinTier::Huge:
            return {"HUGE WIN",
                    {{0, pal::kWhite}, {0.35f, Color::Rgb255(255, 214, 120)}, {0.6f, Color::Rgb255(255, 120, 30)},
                     {1, Color::Rgb255(200, 40, 10)}},
                    Color::Rgb255(90, 10, 0),
                    Color{1, 0.45f, 0.1f, 0.9f}};
        case WinTier::Mega:
            return {"MEGA WIN",
                    {{0, pal::kWhite}, {0.35f, Color::Rgb255(255, 170, 240)}, {0.6f, Color::Rgb255(230, 60, 200)},
                     {1, Color::Rgb255(120, 20, 160)}},
                    Color::Rgb255(50, 0, 70),
                    Color{1, 0.85f, 0.3f, 0.95f}};
        // Shares the default branch, so a value outside the enum still gets a complete look.
        case WinTier::Big:
        default:
            return {"BIG WIN",
                    {{0, pal::kWhite}, {0.4f, pal::kGoldLight}, {0.55f, pal::kGold}, {1, pal::kGoldDeep}},
                    Color::Rgb255(96, 26, 0),
                    Color{1, 0.72f, 0.2f, 0.85f}};
    }
}
}  // namespace

eng::Bitmap Banner(Lettering& letters, WinTier tier, int width, int height) {
    Painter p(width, height);
    const float w = Px(width), h = Px(height);
    const BannerLook look = LookOf(tier);
    LetterStyle style;
    // At a height of 200 this asks for 124 pixel letters, a 7 pixel outline and a 16 pixel glow;
    // the shadow's blur stays at 3 whatever the height.
    style.size = h * 0.62f;
    style.fill = look.fill;
    style.outline = look.outline;
    style.outlineWidth = h * 0.035f;
    style.shadow = Color{0, 0, 0, 0.6f};
    style.shadowOffset = {0, h * 0.03f};
    style.shadowBlur = 3;
    style.glow = look.glow;
    style.glowRadius = h * 0.08f;
    letters.Draw(p.bitmap(), look.words, {w * 0.04f, h * 0.08f, w * 0.92f, h * 0.84f}, style);
    return p.Take();
}

}  // namespace art::win_art
