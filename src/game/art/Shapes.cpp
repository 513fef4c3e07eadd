/*
 * Builds the vector outlines and ink colours the pictures are painted with. The suits are drawn
 * once on a fixed design grid, cached with the rectangle their ink fills, and scaled into the
 * caller's box by Suit. The star, gear and rays are computed from angles around a centre, and the
 * remaining helpers wrap or inset simple shapes. Nothing here paints: each function returns a new
 * path, rectangle or colour for the caller to use.
 */
#include "game/art/Shapes.h"

#include <algorithm>
#include <cmath>

#include "game/art/Palette.h"

namespace art::shapes {
namespace {
using eng::Path;
using eng::Rect;
using eng::Vec2;

// Each suit is drawn on a 100-unit design grid; `extent` is the part its ink fills.
struct SuitDesign {
    Rect extent;
    Path outline;
};

Path Spade() {
    Path p;
    p.MoveTo({50, 0});
    p.CubicTo({60, 16}, {98, 32}, {98, 58});
    p.CubicTo({98, 77}, {74, 86}, {57, 72});
    p.CubicTo({59, 86}, {65, 96}, {77, 100});
    p.LineTo({23, 100});
    p.CubicTo({35, 96}, {41, 86}, {43, 72});
    p.CubicTo({26, 86}, {2, 77}, {2, 58});
    p.CubicTo({2, 32}, {40, 16}, {50, 0});
    return p.Close();
}

// Some control points, such as y -2 and x 104, lie outside the extent given in Design. The curve
// bends towards them without reaching them, so an extent has to be measured from the curve.
Path Heart() {
    Path p;
    p.MoveTo({50, 20});
    p.CubicTo({58, 3}, {80, -2}, {92, 9});
    p.CubicTo({104, 21}, {100, 44}, {88, 58});
    p.CubicTo({76, 72}, {58, 82}, {50, 93});
    p.CubicTo({42, 82}, {24, 72}, {12, 58});
    p.CubicTo({0, 44}, {-4, 21}, {8, 9});
    p.CubicTo({20, -2}, {42, 3}, {50, 20});
    return p.Close();
}

// Three leaves, a small circle filling the gap between them, and a stem. They overlap, so an
// even-odd fill would leave holes where two of them cross. The extent in Design follows from the
// circles: the left edge is 25 - 23.5 = 1.5 and the top is 27 - 23.5 = 3.5.
Path Club() {
    Path p;
    p.AddCircle({50, 27}, 23.5f);
    p.AddCircle({25, 59}, 23.5f);
    p.AddCircle({75, 59}, 23.5f);
    p.AddCircle({50, 52}, 13);
    p.MoveTo({46, 54});
    p.LineTo({54, 54});
    p.CubicTo({56, 80}, {64, 94}, {77, 100});
    p.LineTo({23, 100});
    p.CubicTo({36, 94}, {44, 80}, {46, 54});
    return p.Close();
}

Path Diamond() {
    Path p;
    p.MoveTo({40, 0});
    p.QuadTo({55, 27}, {80, 50});
    p.QuadTo({55, 73}, {40, 100});
    p.QuadTo({25, 73}, {0, 50});
    p.QuadTo({25, 27}, {40, 0});
    return p.Close();
}

// The table is built on the first call and then kept, so the returned reference stays valid. Its
// order must match the suit numbers; a number outside 0 to 3 takes the nearest end, so 7 gives the
// diamond.
const SuitDesign& Design(int suit) {
    static const SuitDesign designs[4] = {
        {{2, 0, 96, 100}, Spade()},
        {{0, 2, 100, 91}, Heart()},
        {{1.5f, 3.5f, 97, 96.5f}, Club()},
        {{0, 0, 80, 100}, Diamond()},
    };
    return designs[std::clamp(suit, 0, 3)];
}
}  // namespace

eng::Color SuitInk(int suit, bool fourColour) {
    if (fourColour && suit == 2) return palette::kSuitGreen;
    if (fourColour && suit == 3) return palette::kSuitBlue;
    return IsRedSuit(suit) ? palette::kSuitRed : palette::kSuitBlack;
}

eng::Color SuitInkDark(int suit, bool fourColour) {
    if (fourColour && suit == 2) return palette::kSuitGreenDark;
    if (fourColour && suit == 3) return palette::kSuitBlueDark;
    return IsRedSuit(suit) ? palette::kSuitRedDark : palette::kSuitBlackDark;
}

Path Suit(int suit, const Rect& box) {
    const SuitDesign& design = Design(suit);
    // The smaller ratio keeps the shape undistorted and inside the box. A diamond (80 by 100) in a
    // 50 by 100 box gets min(0.625, 1) = 0.625, so it is 50 by 62.5 with 18.75 free above and
    // below.
    const float scale = std::min(box.width / design.extent.width, box.height / design.extent.height);
    const Vec2 size = Vec2{design.extent.width, design.extent.height} * scale;
    const Vec2 origin = box.center() - size / 2;
    // Subtracting the scaled extent origin puts the ink, not the corner of the design grid, at
    // `origin`.
    const eng::Affine fit{scale, 0, 0, scale, origin.x - design.extent.x * scale, origin.y - design.extent.y * scale};
    return design.outline.Transformed(fit);
}

Path Star(Vec2 centre, float outerRadius, float innerRadius, int points, float turnDegrees) {
    std::vector<Vec2> corners;
    const int count = points * 2;
    for (int i = 0; i < count; ++i) {
        // The -90 turns the first tip upwards, since y runs down. With 5 points the corners are 36
        // degrees apart: a tip at -90, an inner corner at -54, the next tip at -18.
        const float angle = (turnDegrees - 90) * kPi / 180 + kPi * static_cast<float>(i) / static_cast<float>(points);
        const float r = i % 2 == 0 ? outerRadius : innerRadius;
        corners.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * r);
    }
    return Path().AddPolygon(corners);
}

Path Gear(Vec2 centre, float outerRadius, float innerRadius, float holeRadius, int teeth) {
    std::vector<Vec2> outline;
    // With 12 teeth a step is 30 degrees: the flank rises until 3.6, the top lasts until 12.6, the
    // flank falls until 16.2, and the root runs on to the next tooth at 30.
    const float step = 2 * kPi / static_cast<float>(teeth);
    for (int i = 0; i < teeth; ++i) {
        const float a = step * static_cast<float>(i);
        // Each tooth: rise, flat top, fall, flat root; tops a little narrower than roots.
        const float at[4] = {a, a + step * 0.12f, a + step * 0.42f, a + step * 0.54f};
        const float radius[4] = {innerRadius, outerRadius, outerRadius, innerRadius};
        for (int k = 0; k < 4; ++k) outline.push_back(centre + Vec2{std::cos(at[k]), std::sin(at[k])} * radius[k]);
    }
    Path p;
    p.AddPolygon(outline);
    p.AddCircle(centre, holeRadius);
    return p;
}

Path Rays(Vec2 centre, float radius, int count, float turnRadians) {
    Path rays;
    // Stepping by two leaves every second sector empty. An even count is needed for a regular
    // pattern: with 5, sectors 4 and 0 are both drawn and touch.
    for (int i = 0; i < count; i += 2) {
        const float a0 = turnRadians + 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
        const float a1 = turnRadians + 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(count);
        rays.MoveTo(centre)
            .LineTo(centre + Vec2{std::cos(a0), std::sin(a0)} * radius)
            .LineTo(centre + Vec2{std::cos(a1), std::sin(a1)} * radius)
            .Close();
    }
    return rays;
}

Path Circle(Vec2 centre, float radius) { return Path().AddCircle(centre, radius); }

Path RoundedRect(const Rect& box, float radius) { return Path().AddRoundedRect(box, radius); }

// Each side moves in by `by`, so the size loses twice that; more than half a side gives a negative
// size.
Rect Shrink(const Rect& box, float by) { return {box.x + by, box.y + by, box.width - 2 * by, box.height - 2 * by}; }

Path Inset(const Rect& box, float by, float radius) {
    // Taking the inset off the radius keeps the arc centres in place: radius 26 inset by 6.5
    // becomes 19.5. Once the inset passes the radius the corners are square.
    return RoundedRect(Shrink(box, by), std::max(0.0f, radius - by));
}

Path Line(Vec2 from, Vec2 to) { return Path().MoveTo(from).LineTo(to); }

}  // namespace art::shapes
