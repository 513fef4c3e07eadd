/*
 * Draws the bonus pictures in code, each into a Painter of the requested size whose bitmap is
 * returned. Shapes are mostly placed as fractions of that size, with y growing downward, while
 * shadow offsets and some margins and line widths are fixed pixels. Later calls paint over earlier
 * ones, so each function goes from shadow to body to details. The wheel is the exception to one
 * picture per call: WheelQuarter draws a whole disc at double size through WheelDisc and cuts one
 * quarter out of it.
 */
#include "game/art/BonusArt.h"

#include <algorithm>
#include <cmath>

#include "game/art/Drawing.h"

namespace art::bonus_art {
namespace {
// Must stay even: the colours alternate, and with an odd count the last slice would match the
// first one beside it.
constexpr int kWheelSlices = 8;

// A ribbon band across a box, as a rectangle `thick` wide through its centre.
Path Band(const Rect& box, float thick, bool vertical) {
    const Vec2 c = box.center();
    return vertical ? shapes::RoundedRect({c.x - thick / 2, box.y, thick, box.height}, 1)
                    : shapes::RoundedRect({box.x, c.y - thick / 2, box.width, thick}, 1);
}

// by is the share of brightness kept, not removed: 0.55 turns a channel of 0.8 into 0.44. Alpha is
// untouched.
Color Darker(Color c, float by) { return {c.r * by, c.g * by, c.b * by, c.a}; }

Path Slice(Vec2 centre, float radius, float from, float to) {
    Path slice;
    slice.MoveTo(centre);
    // The arc is made of straight chords. For an eighth of a circle each spans 3.75 degrees, which
    // strays from the true arc by about 0.1 pixel on the largest wheel.
    constexpr int kSteps = 12;
    // Runs to kSteps inclusive, giving 13 points, so the last one lands exactly on `to` and
    // neighbouring slices share an edge.
    for (int i = 0; i <= kSteps; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / kSteps;
        slice.LineTo(centre + Vec2{std::cos(a), std::sin(a)} * radius);
    }
    return slice.Close();
}
}  // namespace

eng::Bitmap Gift(int width, int height) {
    Painter p(width, height);
    const float w = Px(width), h = Px(height);
    const Rect body{w * 0.14f, h * 0.42f, w * 0.72f, h * 0.52f};
    // The lid starts above the body and ends at 0.46 of the height, overlapping the body's top at
    // 0.42 so no gap shows between them.
    const Rect lid{w * 0.08f, h * 0.3f, w * 0.84f, h * 0.16f};
    const Path box = shapes::RoundedRect(body, w * 0.05f);
    const Path top = shapes::RoundedRect(lid, w * 0.04f);
    p.Shadow(box, {0, 2}, 2, Color{0, 0, 0, 0.5f});
    p.FillVertical(box, body, Color::Rgb255(240, 60, 70), pal::kBackRedDark);
    p.FillVertical(top, lid, Color::Rgb255(255, 96, 100), pal::kBackRed);
    const float ribbon = w * 0.16f;
    // Body and lid are both centred on w / 2, so the two ribbon bands line up. FillInside keeps
    // each band within its rounded shape.
    p.FillInside(box, Band(body, ribbon, true), Paint::Linear({body.x, 0}, {body.xMax(), 0}, pal::GoldRamp()));
    p.FillInside(top, Band(lid, ribbon, true), Paint::Linear({lid.x, 0}, {lid.xMax(), 0}, pal::GoldRamp()));
    // The bow: two loops over the lid.
    for (float side : {-1.0f, 1.0f}) {
        // Each loop's centre is as far from the middle as its half-width, so the two loops just
        // meet at w / 2, and their lower edge touches the lid at 0.3 of the height.
        const Vec2 loop{w / 2 + side * w * 0.15f, h * 0.2f};
        const Path bow = Path().AddEllipse(loop, {w * 0.15f, h * 0.1f});
        p.Fill(bow, pal::kGoldDeep);
        // A smaller, darker ellipse makes the loop look hollow.
        p.Fill(Path().AddEllipse(loop, {w * 0.08f, h * 0.045f}), pal::kGoldDark);
    }
    // The knot comes last to cover the point where the loops meet.
    p.Fill(shapes::Circle({w / 2, h * 0.27f}, w * 0.07f), pal::kGold);
    p.Gloss(box, body, 0.3f);
    return p.Take();
}

// A price tag with a star: the offers of the day.
eng::Bitmap Deals(int width, int height) {
    Painter p(width, height);
    const float w = Px(width), h = Px(height);
    const Vec2 c{w / 2, h / 2};
    const Path burst = shapes::Star(c, w * 0.47f, w * 0.37f, 14);
    p.Shadow(burst, {0, 2}, 2, Color{0, 0, 0, 0.5f});
    // The gradient's centre sits above the middle so the light seems to fall from the top.
    p.Fill(burst, Paint::Radial(c - Vec2{0, h * 0.15f}, w * 0.55f, Color::Rgb255(255, 120, 200),
                                Color::Rgb255(150, 20, 120)));
    p.Stroke(burst, 2, pal::kGoldLight);
    const Path star = shapes::Star(c, w * 0.26f, w * 0.11f, 5);
    p.Fill(star, Paint::Linear({0, c.y - w * 0.26f}, {0, c.y + w * 0.26f}, pal::kWhite, pal::kGold));
    p.Gloss(burst, {0, 0, w, h}, 0.3f);
    return p.Take();
}

namespace {
eng::Bitmap WheelDisc(Color first, Color second, int width, int height) {
    Painter p(width, height);
    const float size = std::min(Px(width), Px(height));
    const Vec2 c{Px(width) / 2, Px(height) / 2};
    // For a 448 pixel disc r is 222, the rim about 13.3 and the slices' radius about 208.7.
    const float r = size / 2 - 2;
    const float rim = r * 0.06f;
    const Path disc = shapes::Circle(c, r);
    p.Shadow(disc, {0, 3}, 4, Color{0, 0, 0, 0.6f});
    // The whole disc is filled with gold first; the slices then cover all but the rim.
    p.Fill(disc, Paint::Linear({c.x - r, c.y - r}, {c.x + r, c.y + r}, pal::GoldRamp()));
    const float inner = r - rim;
    for (int i = 0; i < kWheelSlices; ++i) {
        const float from = 2 * kPi * static_cast<float>(i) / kWheelSlices;
        const float to = 2 * kPi * static_cast<float>(i + 1) / kWheelSlices;
        const Color colour = i % 2 == 0 ? first : second;
        p.Fill(Slice(c, inner, from, to), Paint::Radial(c, inner, colour, Darker(colour, 0.55f)));
        // The line width has a floor of 1.5 pixels: the 200 pixel disc would otherwise get about
        // 1.2.
        p.Stroke(shapes::Line(c, c + Vec2{std::cos(from), std::sin(from)} * inner), std::max(1.5f, r * 0.012f),
                 pal::kGoldLight);
    }
    // Studs on the rim between the slices, as on a real wheel.
    for (int i = 0; i < kWheelSlices; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / kWheelSlices;
        // Studs sit midway across the rim and are 0.7 of its width, so they stay within the gold.
        p.Fill(shapes::Circle(c + Vec2{std::cos(a), std::sin(a)} * (r - rim / 2), rim * 0.35f), pal::kWhite);
    }
    p.InnerShade(shapes::Circle(c, inner), r * 0.04f, Color{0, 0, 0, 0.45f});
    return p.Take();
}
}  // namespace

eng::Bitmap WheelQuarter(Color first, Color second, int quarter, int width, int height) {
    // The full disc is drawn again for each quarter. All four are cut from identical pixels, so
    // their edges match when put together.
    const eng::Bitmap disc = WheelDisc(first, second, width * 2, height * 2);
    eng::Bitmap part(width, height);
    // quarter must be 0 to 3, as the offsets come straight from it. With a width and height of
    // 224, quarter 2 gives left 0 and top 224, the bottom left.
    const int left = quarter % 2 * width, top = quarter / 2 * height;
    // Copies row by row, four values per pixel, because a row of the disc is twice as long as a
    // row of the part.
    for (int y = 0; y < height; ++y)
        std::copy_n(disc.at(left, top + y), static_cast<std::size_t>(width) * 4, part.at(0, y));
    return part;
}

eng::Bitmap WheelPointer(int width, int height) {
    Painter p(width, height);
    const float w = Px(width), h = Px(height);
    // The tip is at the left; the third point, at 0.8 of the width, notches the back between the
    // corners at 0.95.
    const Path arrow = Path().MoveTo({w * 0.05f, h / 2}).LineTo({w * 0.95f, h * 0.12f}).LineTo({w * 0.8f, h / 2})
                           .LineTo({w * 0.95f, h * 0.88f}).Close();
    p.Shadow(arrow, {0, 2}, 2, Color{0, 0, 0, 0.6f});
    p.FillVertical(arrow, {0, 0, w, h}, pal::GoldRamp());
    p.Stroke(arrow, 1.5f, pal::kGoldDark);
    return p.Take();
}

eng::Bitmap Tick(int width, int height) {
    Painter p(width, height);
    const float w = Px(width), h = Px(height);
    const Vec2 c{w / 2, h / 2};
    const Path badge = shapes::Circle(c, std::min(w, h) / 2 - 2);
    p.Shadow(badge, {0, 1.5f}, 1.5f, Color{0, 0, 0, 0.5f});
    p.FillVertical(badge, {0, 0, w, h}, Color::Rgb255(120, 240, 140), Color::Rgb255(12, 130, 50));
    p.Stroke(badge, 2, pal::kWhite);
    // Left open on purpose, since it is stroked: closing it would draw a third side.
    const Path check = Path().MoveTo({w * 0.27f, h * 0.52f}).LineTo({w * 0.44f, h * 0.68f}).LineTo({w * 0.74f, h * 0.34f});
    p.Stroke(check, w * 0.11f, pal::kWhite);
    return p.Take();
}

eng::Bitmap StepMarker(bool collected, int width, int height) {
    Painter p(width, height);
    const float w = Px(width), h = Px(height);
    const Vec2 c{w / 2, h / 2};
    // Both states share this radius, so the marker does not change size when collected. At 32
    // pixels it is 14, leaving 2 for the glow.
    const float r = std::min(w, h) / 2 - 2;
    const Path dot = shapes::Circle(c, r);
    if (!collected) {
        p.Fill(dot, Color::Rgb255(10, 16, 40));
        p.Stroke(dot, 2, Color::Rgb255(90, 110, 170));
        return p.Take();
    }
    p.Glow(dot, 2, pal::kGold.WithAlpha(0.8f));
    p.Fill(dot, Paint::Radial(c - Vec2{0, r * 0.3f}, r * 1.2f, pal::kGoldLight, pal::kGoldDeep));
    p.Fill(shapes::Star(c, r * 0.6f, r * 0.26f, 5), pal::kWhite);
    return p.Take();
}

eng::Bitmap Dot(Color top, Color bottom, int width, int height) {
    Painter p(width, height);
    const float w = Px(width), h = Px(height);
    // The 1.5 pixel margin leaves room for the ring, which straddles the dot's edge.
    const Path dot = shapes::Circle({w / 2, h / 2}, std::min(w, h) / 2 - 1.5f);
    p.Shadow(dot, {0, 1}, 1, Color{0, 0, 0, 0.5f});
    p.FillVertical(dot, {0, 0, w, h}, top, bottom);
    p.Stroke(dot, 2, pal::kWhite);
    return p.Take();
}

}  // namespace art::bonus_art
