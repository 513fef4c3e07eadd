/*
 * Paints the table's background pictures in code, each function creating a painter of the
 * requested size, laying down layers from back to front and handing over the finished bitmap with
 * Take. Since later layers cover earlier ones, the order of the calls is part of the design. The
 * felt, banner and shine take their main proportions from the bitmap size, while the panel's frame
 * uses fixed pixel widths. The outlines come from the shapes helpers, and only the banner needs a
 * lettering object from the caller.
 */
#include "game/art/TableArt.h"

#include <algorithm>
#include <cmath>

#include "game/art/Drawing.h"

namespace art::table_art {

eng::Bitmap Felt(int width, int height) {
    Painter p(width, height);
    const float w = Px(width), h = Px(height);
    const Path all = Path().AddRect(p.bounds());
    // The light is centred a little above the middle, at 0.42 of the height.
    p.Fill(all, Paint::Radial({w / 2, h * 0.42f}, h * 0.75f,
                              {{0, pal::kFeltLight}, {0.55f, pal::kFelt}, {1, pal::kFeltDark}}));
    p.Grain(0.018f, 7);
    // The printed racetrack line of a casino table, barely there.
    const Rect track{w * 0.06f, h * 0.2f, w * 0.88f, h * 0.62f};
    // Line widths are given for a table 360 pixels wide and grow with it: at 720 the 1.6 line
    // becomes 3.2 pixels.
    const float unit = w / 360;
    // The radius of 0.44 of the width is half the track's 0.88, so the corner arcs meet in the
    // middle and leave no straight piece at the top and bottom when the track is tall enough.
    p.Outline(track, 0, w * 0.44f, 1.6f * unit, Color{1, 1, 0.8f, 0.08f});
    p.Outline(track, 5 * unit, w * 0.44f, 0.8f * unit, Color{1, 1, 0.8f, 0.06f});
    // The vignette goes on last so that it darkens the lines and grain too. It stays clear up to
    // 0.6 of its radius, about 0.37 of the height from the centre, and then deepens to 0.55 alpha.
    p.Fill(all, Paint::Radial({w / 2, h / 2}, h * 0.62f,
                              {{0, Color{0, 0, 0, 0}}, {0.6f, Color{0, 0, 0, 0}}, {1, Color{0, 0, 0, 0.55f}}}));
    return p.Take();
}

eng::Bitmap Panel(int width, int height) {
    Painter p(width, height);
    // Leaves 4 pixels free at each side, 3 above and 6 below; the deeper margin is on the side the
    // {0, 3} offset of the plate points to.
    const Rect box{4, 3, Px(width) - 8, Px(height) - 9};
    const float radius = 26;
    p.GoldPlate(box, radius, {0, 3}, 4, 0.55f);
    const Path inner = shapes::Inset(box, 5, radius);
    p.Fill(inner, pal::kGoldDark);
    // The face starts 1.5 pixels further in than the dark gold shape under it, which leaves that
    // much showing as a thin ring. Both are inset from the same box, so their corners stay
    // concentric with the plate.
    const Path face = shapes::Inset(box, 6.5f, radius);
    p.FillVertical(face, box, Color::Rgb255(34, 58, 140), pal::kNavyDark);
    p.InnerShade(face, 5, Color{0, 0, 0, 0.45f});
    p.Outline(box, 11, radius, 1, Color{1, 1, 1, 0.12f});
    return p.Take();
}

eng::Bitmap DimMask(int width, int height) {
    Painter p(width, height);
    // One flat colour with no edges or gradient, so the mask can be stretched without showing it.
    p.raster().Clear(pal::kBlack);
    return p.Take();
}

eng::Bitmap TitleBanner(Lettering& letters, int width, int height) {
    Painter p(width, height);
    const float w = Px(width), h = Px(height);
    const Rect band{w * 0.1f, h * 0.3f, w * 0.8f, h * 0.5f};
    // The tails behind the band, folded under its ends.
    for (float side : {-1.0f, 1.0f}) {
        const float outerX = side < 0 ? w * 0.01f : w * 0.99f;
        // The tail's inner edge lies 0.07 of the width inside the band's end, so the band painted
        // later hides the join.
        const float innerX = side < 0 ? band.x + w * 0.07f : band.xMax() - w * 0.07f;
        const float notchX = side < 0 ? w * 0.06f : w * 0.94f;
        std::vector<Vec2> tail{{innerX, band.y + h * 0.12f},
                               {outerX, band.y + h * 0.12f},
                               {notchX, band.center().y + h * 0.12f},
                               {outerX, band.yMax() + h * 0.12f},
                               {innerX, band.yMax() + h * 0.12f}};
        // The right tail mirrors the left one, which turns its corner order round; reversing it
        // gives both tails the same winding.
        if (side > 0) std::reverse(tail.begin(), tail.end());
        const Path shape = Path().AddPolygon(tail);
        p.Shadow(shape, {0, 3}, 3, Color{0, 0, 0, 0.45f});
        p.FillVertical(shape, band, Color::Rgb255(170, 14, 30), Color::Rgb255(90, 4, 14));
        p.Stroke(shape, 2, pal::kGoldDeep);
        const float foldX = side < 0 ? band.x : band.xMax();
        // A dark triangle from the band's lower corner down to the tail's inner corner, covering
        // the piece of tail that shows below the band. Here it is the left one whose order is
        // reversed.
        std::vector<Vec2> fold{{foldX, band.yMax()}, {innerX, band.yMax() + h * 0.12f}, {innerX, band.yMax()}};
        if (side < 0) std::reverse(fold.begin(), fold.end());
        p.Fill(Path().AddPolygon(fold), Color::Rgb255(60, 0, 8));
    }
    const Path front = shapes::RoundedRect(band, 8);
    p.Shadow(front, {0, 4}, 4, Color{0, 0, 0, 0.5f});
    p.FillVertical(
        front, band,
        {{0, Color::Rgb255(240, 60, 70)}, {0.5f, Color::Rgb255(200, 20, 40)}, {1, Color::Rgb255(130, 6, 22)}});
    p.Outline(band, 1.5f, 8, 3, pal::kGold);
    p.Outline(band, 6, 6, 1, pal::kGoldLight.WithAlpha(0.6f));
    p.Gloss(front, band, 0.3f);

    LetterStyle style;
    style.size = band.height * 0.62f;
    // Most of the change from light to full gold falls between 0.45 and 0.55, which reads as a
    // metallic edge across the letters.
    style.fill = {{0, pal::kWhite}, {0.45f, pal::kGoldLight}, {0.55f, pal::kGold}, {1, pal::kGoldDeep}};
    style.outline = Color::Rgb255(80, 8, 10);
    style.outlineWidth = 3;
    style.shadow = Color{0, 0, 0, 0.5f};
    style.shadowOffset = {0, 3};
    style.shadowBlur = 2;
    // Drawn straight onto the painter's bitmap, so it has to come after the band and before Take.
    // The 20 pixel margins are fixed: at a width of 50 the band is 40 wide and no room is left for
    // text.
    letters.Draw(p.bitmap(), "VIDEO POKER", {band.x + 20, band.y, band.width - 40, band.height}, style);

    // The four suits on a gold crest above the band.
    const float s = h * 0.17f;
    for (int suit = 0; suit < 4; ++suit) {
        // Offsets of -1.5, -0.5, 0.5 and 1.5 steps centre the row of four. A step is 1.35 s and a
        // disc 1.24 s across, so neighbours stay 0.11 s apart.
        const float x = w / 2 + (static_cast<float>(suit) - 1.5f) * s * 1.35f;
        const Rect at{x - s / 2, band.y - s * 1.2f, s, s};
        const Path disc = shapes::Circle(at.center(), s * 0.62f);
        p.Shadow(disc, {0, 2}, 2, Color{0, 0, 0, 0.45f});
        p.FillVertical(disc, at, pal::kGoldLight, pal::kGoldDeep);
        p.Fill(shapes::Circle(at.center(), s * 0.52f), pal::kWhite);
        p.Fill(shapes::Suit(suit, shapes::Shrink(at, s * 0.12f)), SuitInk(suit));
    }
    return p.Take();
}

eng::Bitmap Shine(int width, int height) {
    Painter p(width, height);
    const Vec2 c{Px(width) / 2, Px(height) / 2};
    // Half the shorter side, so the burst stays whole in a bitmap that is not square.
    const float r = std::min(c.x, c.y);
    // Of 32 sectors 16 are drawn, each 11.25 degrees wide. The gradient reaches zero alpha at the
    // radius, so the straight outer ends of the wedges do not show.
    p.Fill(shapes::Rays(c, r, 32),
           Paint::Radial(
               c, r,
               {{0, Color{1, 0.95f, 0.7f, 0.7f}}, {0.5f, Color{1, 0.85f, 0.4f, 0.3f}}, {1, Color{1, 0.8f, 0.3f, 0}}}));
    // A softer glow over the middle hides the point where the wedges meet; it has faded out by 0.7
    // of the radius.
    p.Fill(shapes::Circle(c, r),
           Paint::Radial(
               c, r * 0.7f,
               {{0, Color{1, 1, 0.9f, 0.9f}}, {0.35f, Color{1, 0.9f, 0.5f, 0.35f}}, {1, Color{1, 0.8f, 0.3f, 0}}}));
    return p.Take();
}

}  // namespace art::table_art
