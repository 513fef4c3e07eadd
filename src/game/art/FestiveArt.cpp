/*
 * Paints a holly sprig, a snowflake and a fir garland, each into a new bitmap of the size asked
 * for. Small helpers build or paint one piece at a given point, and the three public functions
 * place those pieces by fractions of the picture's width and height. Later paint covers earlier
 * paint, so the order of the calls decides what lies on top. Y grows downward, so a positive
 * offset hangs lower.
 */
#include "game/art/FestiveArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "game/art/Drawing.h"

namespace art::festive_art {
namespace {
float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Deterministic scatter, so every bake draws the same needles.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state_(seed) {}
    float Next() {
        // Unsigned arithmetic wraps on overflow, which the generator relies on. The result uses
        // the upper 24 bits, which a float holds exactly, so it runs from 0 up to but never
        // reaching 1.
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / 16777216.0f;
    }

private:
    std::uint32_t state_;
};

// A holly leaf from base to tip: scalloped edges ending in spikes.
Path HollyLeaf(Vec2 base, Vec2 tip, float halfWidth, int spikes) {
    // Base and tip must differ, since the normal is divided by the distance between them.
    const Vec2 axis = tip - base;
    const Vec2 normal = Vec2{-axis.y, axis.x} / Length(axis);
    // A point on the leaf's smooth edge, t running from 0 at the base to 1 at the tip. The sine
    // brings the width to nothing at both ends and to halfWidth in the middle; close to the base
    // it is narrowed further.
    auto edge = [&](float t, float side) {
        return base + axis * t + normal * (side * halfWidth * std::sin(kPi * t) * (t < 0.15f ? 0.8f : 1.0f));
    };
    Path leaf;
    leaf.MoveTo(base);
    // The first side runs from base to tip and the second back from tip to base, so both join into
    // one closed outline. With 4 spikes, i = 2 covers t 0.25 to 0.5 on the way out and 0.75 to 0.5
    // on the way back.
    for (float side : {1.0f, -1.0f}) {
        for (int i = 1; i <= spikes; ++i) {
            const float t0 = side > 0 ? static_cast<float>(i - 1) / static_cast<float>(spikes)
                                      : 1 - static_cast<float>(i - 1) / static_cast<float>(spikes);
            const float t1 = side > 0 ? static_cast<float>(i) / static_cast<float>(spikes)
                                      : 1 - static_cast<float>(i) / static_cast<float>(spikes);
            // The last scallop of a side ends exactly on the tip or the base, without the outward
            // push of the other spikes, so the two sides meet.
            const Vec2 spike =
                i == spikes ? (side > 0 ? tip : base) : edge(t1, side) + normal * (side * halfWidth * 0.18f);
            // The scallop between two spikes bows in toward the vein.
            const Vec2 bow = (edge(t0, side) + edge(t1, side)) / 2 - normal * (side * halfWidth * 0.35f);
            leaf.QuadTo(bow, spike);
        }
    }
    return leaf.Close();
}

void Leaf(Painter& p, Vec2 base, Vec2 tip, float halfWidth) {
    const Path leaf = HollyLeaf(base, tip, halfWidth, 4);
    p.Shadow(leaf, {0, 2}, 2, Color{0, 0, 0, 0.4f});
    p.Fill(leaf, Paint::Linear(base, tip, pal::kHollyDark, pal::kHollyGreen));
    // A second, translucent coat over the green: white at the top, fading to nothing, for a sheen.
    p.Fill(leaf, Paint::Linear(base + Vec2{0, -halfWidth}, base + Vec2{0, halfWidth}, Color{1, 1, 1, 0.18f},
                               Color{1, 1, 1, 0}));
    p.Stroke(shapes::Line(base, base + (tip - base) * 0.92f), 1.6f, Color::Rgb255(120, 190, 110, 200));
    p.Stroke(leaf, 1, Color::Rgb255(6, 50, 20, 200));
}

void Berry(Painter& p, Vec2 c, float r) {
    const Path berry = shapes::Circle(c, r);
    p.Shadow(berry, {0, 1.5f}, 1.5f, Color{0, 0, 0, 0.45f});
    p.Fill(berry, Paint::Radial(c - Vec2{r * 0.35f, r * 0.35f}, r * 1.4f, Color::Rgb255(255, 90, 90),
                                Color::Rgb255(140, 0, 10)));
    p.Fill(shapes::Circle(c - Vec2{r * 0.35f, r * 0.4f}, r * 0.25f), Color{1, 1, 1, 0.8f});
}

void Bauble(Painter& p, Vec2 hook, float length, float r, Color tint) {
    // The ball's centre lies a string's length plus one radius below the hook, so the string ends
    // at the top of the ball.
    const Vec2 c = hook + Vec2{0, length + r};
    p.Stroke(shapes::Line(hook, c - Vec2{0, r}), 1, Color::Rgb255(230, 210, 140));
    const Path ball = shapes::Circle(c, r);
    p.Shadow(ball, {0, 2}, 2, Color{0, 0, 0, 0.45f});
    p.Fill(ball, Paint::Radial(c - Vec2{r * 0.35f, r * 0.4f}, r * 1.5f, Color::Lerp(tint, pal::kWhite, 0.55f),
                               Color::Lerp(tint, pal::kBlack, 0.5f)));
    p.Fill(Path().AddEllipse(c - Vec2{r * 0.35f, r * 0.45f}, {r * 0.3f, r * 0.18f}), Color{1, 1, 1, 0.75f});
    // The cap reaches from 0.3 r above the ball's top to 0.08 r below it. Painted after the ball,
    // it hides the place where string and ball meet.
    const Rect cap{c.x - r * 0.32f, c.y - r - r * 0.3f, r * 0.64f, r * 0.38f};
    p.FillVertical(shapes::RoundedRect(cap, 1.5f), cap, pal::kGoldLight, pal::kGoldDeep);
}
// A fir needle: a thin lozenge from its root to its tip.
Path Needle(Vec2 root, float angle, float length, float width) {
    // The angle is in radians; d points along the needle and n across it. The needle is widest at
    // 40% of its length.
    const Vec2 d{std::cos(angle), std::sin(angle)}, n{-d.y, d.x};
    const Vec2 mid = root + d * (length * 0.4f);
    return Path().AddPolygon(std::vector<Vec2>{root, mid + n * (width / 2), root + d * length, mid - n * (width / 2)});
}

void Bow(Painter& p, Vec2 knot, float size) {
    const Paint ribbon = Paint::Linear(knot - Vec2{0, size}, knot + Vec2{0, size}, Color::Rgb255(255, 70, 70),
                                       Color::Rgb255(150, 0, 14));
    // Side mirrors the x offsets, giving a left and a right half. Within a half the tail comes
    // first, so the loop lies over it.
    for (float side : {-1.0f, 1.0f}) {
        Path tail;
        tail.MoveTo(knot)
            .LineTo(knot + Vec2{side * size * 0.5f, size * 1.5f})
            .LineTo(knot + Vec2{side * size * 0.15f, size * 1.3f})
            .Close();
        p.Fill(tail, ribbon);
        Path loop;
        loop.MoveTo(knot);
        loop.CubicTo(knot + Vec2{side * size * 0.6f, -size * 1.1f}, knot + Vec2{side * size * 1.6f, -size * 0.5f},
                     knot + Vec2{side * size * 1.3f, size * 0.1f});
        loop.CubicTo(knot + Vec2{side * size * 1.1f, size * 0.6f}, knot + Vec2{side * size * 0.4f, size * 0.4f}, knot);
        p.Shadow(loop, {0, 2}, 2, Color{0, 0, 0, 0.4f});
        p.Fill(loop.Close(), ribbon);
        p.Stroke(loop, 1, Color::Rgb255(110, 0, 10, 200));
    }
    // The knot goes on last to cover the point where both loops and tails start.
    p.Fill(shapes::Circle(knot, size * 0.32f), Paint::Radial(knot - Vec2{size * 0.1f, size * 0.1f}, size * 0.4f,
                                                             Color::Rgb255(255, 110, 110), Color::Rgb255(170, 0, 20)));
}
}  // namespace

eng::Bitmap Holly(int width, int height) {
    Painter p(width, height);
    const float w = Px(width), h = Px(height);
    const Vec2 centre{w * 0.5f, h * 0.56f};
    Leaf(p, centre, {w * 0.05f, h * 0.3f}, h * 0.2f);
    Leaf(p, centre, {w * 0.95f, h * 0.3f}, h * 0.2f);
    Leaf(p, centre, {w * 0.52f, h * 0.97f}, h * 0.16f);
    // The berries are sized by height and painted after the leaves, hiding the centre where the
    // three leaves join. The upper two just touch, 2 r apart, and the lower one overlaps both.
    const float r = h * 0.11f;
    Berry(p, centre + Vec2{-r * 1.0f, -r * 0.6f}, r);
    Berry(p, centre + Vec2{r * 1.0f, -r * 0.6f}, r);
    Berry(p, centre + Vec2{0, r * 0.5f}, r);
    return p.Take();
}

eng::Bitmap Snowflake(int width, int height) {
    Painter p(width, height);
    const Vec2 c{Px(width) / 2, Px(height) / 2};
    // The arms stop short of the nearer edge to leave room for the line's thickness and the halo.
    const float r = std::min(c.x, c.y) * 0.86f;
    Path flake;
    for (int arm = 0; arm < 6; ++arm) {
        // Arms stand 60 degrees apart, and the quarter turn taken off makes the first point
        // straight up.
        const float a = kPi / 3 * static_cast<float>(arm) - kPi / 2;
        const Vec2 d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
        flake.MoveTo(c).LineTo(c + d * r);
        for (float along : {0.45f, 0.72f}) {
            const Vec2 root = c + d * (r * along);
            const float twig = r * (along < 0.5f ? 0.3f : 0.22f);
            // The sum of two perpendicular unit vectors is about 1.414 long, so 0.707 makes each
            // twig exactly as long as twig says. Each pair is one V through its root on the arm,
            // leaning outward at 45 degrees.
            flake.MoveTo(root + (n + d) * (twig * 0.707f)).LineTo(root).LineTo(root + (d - n) * (twig * 0.707f));
        }
    }
    const float line = std::max(2.0f, r * 0.1f);
    // Only the alpha of this wider stroke counts: it becomes a mask, is blurred in place and is
    // painted in pale blue before the flake, so that the flake stays crisp on top.
    Painter glow(width, height);
    glow.Stroke(flake, line * 2.4f, Color{1, 1, 1, 1});
    Mask halo = Mask::OfAlpha(glow.bitmap());
    PaintThrough(p.bitmap(), halo.Blur(line), Paint::Solid(Color::Rgb255(140, 200, 255, 170)));
    p.Stroke(flake, line, Paint::Radial(c, r, pal::kWhite, Color::Rgb255(210, 234, 255)));
    p.Fill(shapes::Star(c, r * 0.2f, r * 0.1f, 6, 30), pal::kWhite);
    return p.Take();
}

eng::Bitmap Garland(int width, int height) {
    Painter p(width, height);
    const float w = Px(width), h = Px(height);
    const float top = h * 0.14f, sag = h * 0.34f;
    // The sine's absolute value gives two equal swags. The rope is at its highest at x = 0, w/2
    // and w, and sags to 0.48 h at a quarter and three quarters; equal heights at both ends let
    // copies join.
    auto rope = [&](float x) { return Vec2{x, top + sag * std::abs(std::sin(kPi * 2 * x / w))}; };

    // The cord as a band one polygon wide: a round-joined stroke of so many
    // segments would be far slower to fill.
    std::vector<Vec2> band;
    const float half = h * 0.07f;
    // The upper edge goes left to right and the lower edge comes back, so the points form a ring
    // around the band.
    for (float x = 0; x <= w; x += 4) band.push_back(rope(x) - Vec2{0, half});
    for (float x = w; x >= 0; x -= 4) band.push_back(rope(x) + Vec2{0, half});
    const Path cord = Path().AddPolygon(band);

    // Needles: short strokes in three greens all along the cord, dark ones first.
    Painter fir(width, height);
    fir.Fill(cord, pal::kHollyDark);
    // The order of the Next calls is part of the picture: adding, dropping or swapping one moves
    // the needles that follow.
    Scatter scatter(2024);
    const std::array<Color, 3> greens{pal::kHollyDark, pal::kHollyGreen, Color::Rgb255(80, 180, 90)};
    // One sliver per needle, filled on its own: a few edges per call keep the rasterizer's rows short.
    for (int pass = 0; pass < 3; ++pass)
        for (float x = 0; x <= w; x += 2.6f) {
            const Vec2 at = rope(x) + Vec2{0, (scatter.Next() - 0.5f) * h * 0.08f};
            const float a = scatter.Next() * 2 * kPi;
            // Lengths start at 0.07 h to 0.13 h and shrink to 80% and 60% in the second and third
            // pass, so dark needles still show beyond the lighter ones.
            const float len = h * (0.07f + scatter.Next() * 0.06f) * (1 - 0.2f * static_cast<float>(pass));
            fir.Fill(Needle(at, a, len, 1.4f), greens[static_cast<std::size_t>(pass)]);
        }
    // The shadow is taken from the finished fir layer as a whole, so needles cast none on each
    // other. It must reach the picture before the fir is drawn over it.
    Mask shadow = Mask::OfAlpha(fir.bitmap()).Shifted(0, 4);
    PaintThrough(p.bitmap(), shadow.Blur(3), Paint::Solid(Color{0, 0, 0, 0.45f}));
    p.Draw(fir.bitmap());

    const std::array<Color, 3> tints{pal::kBerry, pal::kGold, Color::Rgb255(40, 110, 230)};
    const int baubles = 8;
    for (int i = 0; i < baubles; ++i) {
        // Each bauble sits in the middle of its eighth of the width, at w/16, 3w/16 and so on,
        // which keeps them clear of the bows at 0, w/2 and w.
        const float x = w * (static_cast<float>(i) + 0.5f) / static_cast<float>(baubles);
        const float r = h * (i % 2 ? 0.09f : 0.12f);
        Bauble(p, rope(x), h * 0.05f + (i % 2 ? h * 0.08f : 0), r, tints[static_cast<std::size_t>(i % 3)]);
    }
    // Red bows where the garland is hung; the end ones are halves that meet when tiled.
    for (float x : {0.0f, w / 2, w}) Bow(p, rope(x) + Vec2{0, h * 0.02f}, h * 0.13f);
    return p.Take();
}

}  // namespace art::festive_art
