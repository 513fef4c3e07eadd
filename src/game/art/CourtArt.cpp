/*
 * Paints a jack, queen or king as a layered figure in a fixed 150 x 190 design space and returns
 * it framed at the requested size. DrawCourt picks the scale, LookOf gathers the colours for the
 * rank and suit, and Figure calls the part painters from back to front. The parts give their
 * coordinates in design units, and CourtPainter converts shapes, gradients and line widths on the
 * way to the shared Painter. The order of calls in Figure is what hides seams and overlaps, so
 * moving one call changes what covers what. The finished figure is clipped to a rounded shape,
 * copied to a second canvas and only then framed.
 */
#include "game/art/CourtArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/art/Drawing.h"

namespace art {
namespace {
// Coordinates in the part painters are in these units, with y growing downwards.
constexpr float kDesignWidth = 150, kDesignHeight = 190;
constexpr float kCx = 75;                               // the figure's axis
constexpr eng::Color kInk{0.12f, 0.08f, 0.06f, 0.85f};  // the printed outline

// What changes from one court card to the next.
struct CourtLook {
    CardType rank;
    int suit;
    Color ink;  // the suit's printed ink
    // The robe colours also serve the crown's lining, the cap and small ornaments. The accent
    // tints the backdrop's glow, and on black suits it colours the plume and the rose.
    Color robe, robeDark, hair, hairDark, eyes, accent;
};

Color Rgb(int r, int g, int b) { return Color::Rgb255(r, g, b); }
// Scales the three colour channels and leaves alpha alone, so a translucent colour stays just as
// translucent.
Color Darker(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Picks colours by suit (0 spade, 1 heart, 2 club, 3 diamond) and hair by rank and suit. The suit
// is used as an index unchecked, so it must already be in 0 to 3; DrawCourt clamps it first. The
// fourColour flag affects only the printed ink, not the clothes.
CourtLook LookOf(CardType rank, int suit, bool fourColour) {
    struct Robe {
        Color robe, robeDark, accent;
    };
    static const std::array<Robe, 4> robes{{
        {Rgb(40, 70, 160), Rgb(16, 28, 80), Rgb(230, 236, 255)},   // spade: royal blue
        {Rgb(206, 32, 52), Rgb(110, 8, 24), Rgb(255, 220, 226)},   // heart: crimson
        {Rgb(30, 126, 72), Rgb(10, 58, 32), Rgb(220, 250, 226)},   // club: forest green
        {Rgb(132, 58, 170), Rgb(60, 20, 90), Rgb(246, 226, 255)},  // diamond: purple
    }};
    // Hair by rank, then suit, so no two courts share a face.
    static const std::array<std::array<Color, 4>, 3> hair{{
        {Rgb(226, 182, 92), Rgb(126, 72, 34), Rgb(44, 34, 30), Rgb(204, 112, 44)},     // J
        {Rgb(46, 34, 32), Rgb(240, 200, 96), Rgb(168, 72, 32), Rgb(112, 64, 30)},      // Q
        {Rgb(150, 150, 160), Rgb(240, 238, 232), Rgb(128, 88, 50), Rgb(182, 96, 44)},  // K
    }};
    static const std::array<Color, 4> eyes{Rgb(50, 90, 170), Rgb(110, 66, 30), Rgb(50, 120, 70), Rgb(90, 60, 130)};
    // Row of the hair table: a queen of clubs reads row 1, column 2. Ranks other than jack and
    // queen use the king's row.
    const int r = rank == CardType::_J ? 0 : rank == CardType::_Q ? 1 : 2;
    const Robe& robe = robes[static_cast<std::size_t>(suit)];
    const Color h = hair[static_cast<std::size_t>(r)][static_cast<std::size_t>(suit)];
    // The values are matched to CourtLook's fields by position, so both lists must change
    // together.
    return {rank,      suit, SuitInk(suit, fourColour), robe.robe, robe.robeDark, h, Darker(h, 0.68f),
            eyes[static_cast<std::size_t>(suit)], robe.accent};
}

Path Ellipse(Vec2 c, Vec2 r) { return Path().AddEllipse(c, r); }
// The span only views the list's storage, which lasts through this call.
Path Poly(std::initializer_list<Vec2> points) {
    return Path().AddPolygon(std::span<const Vec2>(points.begin(), points.size()));
}

// Draws in the 150 x 190 design space, scaled to the bitmap.
class CourtPainter {
public:
    // Keeps a reference, so the Painter must outlive this object. The transform scales without
    // moving, which puts the design's origin at the bitmap's top left corner.
    CourtPainter(Painter& painter, float scale)
        : painter_(painter), scale_(scale), toBitmap_{scale, 0, 0, scale, 0, 0} {}

    void Fill(const Path& p, Color c) { painter_.Fill(p.Transformed(toBitmap_), c); }
    // Gradient points are given in design units like the path, so the paint is mapped along with
    // it. Otherwise the colours would stay at design size while the shape grew.
    void Fill(const Path& p, Paint paint, eng::FillRule rule = eng::FillRule::NonZero) {
        painter_.Fill(p.Transformed(toBitmap_), Mapped(std::move(paint)), rule);
    }
    void Vertical(const Path& p, float top, float bottom, Color a, Color b) {
        Fill(p, Paint::Linear({0, top}, {0, bottom}, a, b));
    }
    void Radial(const Path& p, Vec2 c, float r, Color inner, Color outer) {
        Fill(p, Paint::Radial(c, r, inner, outer));
    }
    void Hatch(Color c, float spacing, float width) { painter_.Hatch(c, spacing * scale_, width * scale_); }
    void Stroke(const Path& p, float width, Color c) { painter_.Stroke(p.Transformed(toBitmap_), width * scale_, c); }
    // Offset and blur are scaled too, so shadows keep their proportions at every card size.
    void Shadow(const Path& p, Vec2 offset, float blur, Color c) {
        painter_.Shadow(p.Transformed(toBitmap_), offset * scale_, blur * scale_, c);
    }
    // Fills and outlines: the inked look of a printed court card.
    void Inked(const Path& p, Paint paint, float line = 1.1f) {
        // The fill goes first so that the outline lies on top of its edge.
        Fill(p, std::move(paint));
        Stroke(p, line, kInk);
    }
    void Inked(const Path& p, Color c, float line = 1.1f) { Inked(p, Paint::Solid(c), line); }
    // The same for an ellipse, its rim filled as a ring (much cheaper than a stroke).
    void InkedEllipse(Vec2 c, Vec2 r, Paint paint, float line = 1.1f) {
        Fill(Ellipse(c, r), std::move(paint));
        const Vec2 half{line / 2, line / 2};
        // Two ellipses filled by even-odd leave only the band between them: a radius of 7 with a
        // line of 1.1 inks from 6.45 to 7.55. Both radii must be larger than half the line.
        Fill(Path().AddEllipse(c, r + half).AddEllipse(c, r - half), Paint::Solid(kInk), eng::FillRule::EvenOdd);
    }
    void InkedEllipse(Vec2 c, Vec2 r, Color color, float line = 1.1f) { InkedEllipse(c, r, Paint::Solid(color), line); }

private:
    // Converts the fields of linear and radial paints alike, so callers need not say which kind
    // they pass. The paint is taken by value, which leaves the caller's own copy in design units;
    // HairFront depends on that when it reuses one paint for several shapes.
    Paint Mapped(Paint paint) const {
        paint.start = toBitmap_.Apply(paint.start);
        paint.end = toBitmap_.Apply(paint.end);
        paint.centre = toBitmap_.Apply(paint.centre);
        paint.radius *= scale_;
        return paint;
    }

    Painter& painter_;
    float scale_;
    eng::Affine toBitmap_;
};

// Stretches the gold ramp between two heights. Passing a piece's own top and bottom gives it the
// full run of the ramp, however small it is.
Paint Gold(float top, float bottom) { return Paint::Linear({0, top}, {0, bottom}, pal::GoldRamp()); }

void SuitBadge(CourtPainter& p, Vec2 centre, float radius, const CourtLook& look) {
    p.InkedEllipse(centre, {radius, radius}, Gold(centre.y - radius, centre.y + radius), 0.9f);
    p.Fill(Ellipse(centre, {radius * 0.76f, radius * 0.76f}), pal::kCardWhite);
    // The suit's square fits wholly inside the white disc: at radius 11 its side is 11.55, so its
    // corners are about 8.17 from the centre, while the disc reaches 8.36.
    const float s = radius * 1.05f;
    p.Fill(shapes::Suit(look.suit, {centre.x - s / 2, centre.y - s / 2, s, s}), look.ink);
}

// ---- background and the parts behind the head ----

void Backdrop(CourtPainter& p, const CourtLook& look) {
    const Path all = Path().AddRect({0, 0, kDesignWidth, kDesignHeight});
    p.Vertical(all, 0, kDesignHeight, Rgb(255, 251, 238), Rgb(242, 230, 204));
    // The glow fades to the same colour at zero alpha, so it melts into the cream ground without a
    // visible edge.
    p.Radial(all, {kCx, 78}, 80, look.accent.WithAlpha(0.9f), look.accent.WithAlpha(0));
    // Fine diagonal hatching, like the engraved ground of old court cards.
    p.Hatch(look.robe.WithAlpha(0.07f), 9, 1);
}

// Paints the hair that belongs behind the head, so it has to come before the robe, neck and face
// that cover its middle. A jack has none here; his hair comes entirely from HairFront.
void HairBehind(CourtPainter& p, const CourtLook& look) {
    if (look.rank == CardType::_Q) {
        Path mane;
        mane.MoveTo({kCx, 46});
        mane.CubicTo({110, 46}, {112, 90}, {114, 112});
        mane.CubicTo({116, 130}, {122, 140}, {118, 150});
        mane.LineTo({32, 150});
        mane.CubicTo({28, 140}, {34, 130}, {36, 112});
        mane.CubicTo({38, 90}, {40, 46}, {kCx, 46});
        p.Inked(mane.Close(), Paint::Linear({0, 50}, {0, 150}, look.hair, look.hairDark));
    } else if (look.rank == CardType::_K) {
        p.InkedEllipse({kCx, 84}, {30, 34}, Paint::Linear({0, 50}, {0, 118}, look.hair, look.hairDark));
    }
}

// ---- body ----

Path RobeOutline() {
    // The hem lies at 196, below the design's foot at 190, so the outline along the bottom does
    // not show as a line across the figure.
    Path robe;
    robe.MoveTo({56, 116});
    robe.LineTo({94, 116});
    robe.CubicTo({122, 122}, {142, 136}, {144, 164});
    robe.LineTo({146, 196});
    robe.LineTo({4, 196});
    robe.LineTo({6, 164});
    robe.CubicTo({8, 136}, {28, 122}, {56, 116});
    return robe.Close();
}

void Robe(CourtPainter& p, const CourtLook& look) {
    const Path robe = RobeOutline();
    p.Inked(robe, Paint::Radial({kCx, 124}, 90, look.robe, look.robeDark));
    // Folds.
    const Color fold = look.robeDark.WithAlpha(0.55f);
    p.Stroke(Path().MoveTo({34, 150}).QuadTo({30, 170}, {34, 196}), 1.4f, fold);
    p.Stroke(Path().MoveTo({116, 150}).QuadTo({120, 170}, {116, 196}), 1.4f, fold);
    // The gold front panel down the middle.
    const Path panel = Poly({{64, 124}, {86, 124}, {92, 196}, {58, 196}});
    p.Inked(panel, Gold(124, 196), 0.9f);
    // Buttons sit every 12 units from 134 down. The suit badge is painted later and hides the ones
    // beneath it.
    for (float y = 134; y < 196; y += 12) p.InkedEllipse({kCx, y}, {2.6f, 2.6f}, look.robeDark, 0.6f);
}

void Neck(CourtPainter& p) {
    const Path neck = Path().AddRoundedRect({64, 94, 22, 30}, 6);
    // The shading runs from left to right, so only the x values of the two points matter.
    p.Fill(neck, Paint::Linear({64, 0}, {86, 0}, pal::kSkinShade, pal::kSkin));
    // Shade under the chin. It spans y 99 to 109 and the face, painted later, reaches down to 107
    // or 108, so little of it remains visible.
    p.Fill(Ellipse({kCx, 104}, {11, 5}), pal::kSkinShade.WithAlpha(0.6f));
}

// The king's collar. It goes over the robe's shoulders and the foot of the neck, and the tip of
// the beard later hangs over it.
void Ermine(CourtPainter& p) {
    Path collar;
    collar.MoveTo({26, 132});
    collar.CubicTo({44, 116}, {60, 114}, {kCx, 122});
    collar.CubicTo({90, 114}, {106, 116}, {124, 132});
    collar.CubicTo({118, 142}, {104, 140}, {kCx, 136});
    collar.CubicTo({46, 140}, {32, 142}, {26, 132});
    p.Inked(collar.Close(), Paint::Linear({0, 116}, {0, 142}, pal::kWhite, Rgb(222, 222, 230)));
    // Ermine tails.
    for (float x : {38.0f, 54.0f, 96.0f, 112.0f}) {
        // The tails drop slightly towards the shoulders: those 37 units from the axis sit at
        // 129.85, those 21 away at 129.05.
        const float y = 128 + std::abs(x - kCx) * 0.05f;
        p.Fill(Poly({{x, y - 4}, {x + 2, y + 2}, {x, y + 4}, {x - 2, y + 2}}), pal::kInk);
    }
}

void Ruff(CourtPainter& p) {
    // A pleated white collar: half discs along an arc under the chin.
    for (int i = 0; i <= 8; ++i) {
        const float t = static_cast<float>(i) / 8.0f;
        // Nine discs stand 6.25 apart but are 13 wide, so each covers part of the one before and
        // the overlaps read as pleats.
        const float x = 50 + t * 50;
        // The sine sags the row in the middle: y is 120 at both ends and 125 under the chin.
        const float y = 120 + 5 * std::sin(t * kPi);
        p.InkedEllipse({x, y}, {6.5f, 5.5f}, Paint::Linear({0, y - 6}, {0, y + 6}, pal::kWhite, Rgb(214, 214, 222)),
                       0.7f);
    }
}

void Necklace(CourtPainter& p, const CourtLook& look) {
    // A low neckline with a lace edge and a string of pearls.
    const Path neckline = Poly({{58, 118}, {92, 118}, {86, 140}, {64, 140}});
    // Skin is painted over the robe and the top of its gold panel, so the robe appears cut low.
    // The lace then hides the lower edge.
    p.Fill(neckline, Paint::Linear({0, 118}, {0, 140}, pal::kSkin, pal::kSkinShade));
    for (int i = 0; i < 7; ++i) {
        const float t = static_cast<float>(i) / 6.0f;
        // Seven scallops run from x 64 to 86, exactly the neckline's lower edge. They are 5.2 wide
        // at a spacing of about 3.7, which closes the row without gaps.
        const Vec2 c{64 + 22 * t, 140};
        p.InkedEllipse(c, {2.6f, 2.2f}, pal::kWhite, 0.5f);
    }
    for (int i = 0; i < 9; ++i) {
        const float t = static_cast<float>(i) / 8.0f;
        // The string hangs between x 62 and 88 and is lowest at y 132 on the axis, where the
        // pendant at 133 is then painted over the middle pearl.
        const Vec2 c{62 + 26 * t, 124 + 8 * std::sin(t * kPi)};
        p.Fill(Ellipse(c, {1.8f, 1.8f}), Rgb(250, 248, 240));
        p.Fill(Ellipse(c - Vec2{0.5f, 0.5f}, {0.6f, 0.6f}), pal::kWhite);
    }
    p.InkedEllipse({kCx, 133}, {2.5f, 3.2f}, look.robe, 0.6f);
}

// ---- head ----

void Face(CourtPainter& p, const CourtLook& look) {
    // Ears come before the face, whose edge at x 53 and 97 runs through their centres, so only the
    // outer halves stay visible. The queen's are left out.
    if (look.rank != CardType::_Q) {
        p.InkedEllipse({53, 82}, {4, 6}, pal::kSkinShade, 0.8f);
        p.InkedEllipse({97, 82}, {4, 6}, pal::kSkinShade, 0.8f);
    }
    const float chin = look.rank == CardType::_Q ? 27 : 28;
    const Path face = Ellipse({kCx, 80}, {22, chin});
    // The lightest point is up and to the left of the face's centre, so the shade gathers at the
    // lower right.
    p.Fill(face, Paint::Radial({68, 72}, 34, pal::kSkin, pal::kSkinShade));
    // An outline one unit wide made as an even-odd ring, in a softer brown than kInk.
    p.Fill(Path().AddEllipse({kCx, 80}, {22.5f, chin + 0.5f}).AddEllipse({kCx, 80}, {21.5f, chin - 0.5f}),
           Paint::Solid(Color{0.45f, 0.25f, 0.15f, 0.6f}), eng::FillRule::EvenOdd);
    // Cheeks.
    for (float x : {62.0f, 88.0f})
        p.Radial(Ellipse({x, 90}, {7, 5}), {x, 90}, 7, Rgb(240, 120, 120).WithAlpha(0.45f),
                 Rgb(240, 120, 120).WithAlpha(0));
}

void Eyes(CourtPainter& p, const CourtLook& look) {
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 c{kCx + side * 9, 78};
        p.Fill(Ellipse(c, {4.4f, 2.9f}), pal::kWhite);
        // Multiplying by side moves both irises 0.4 towards the nose.
        p.Fill(Ellipse(c + Vec2{side * -0.4f, 0.2f}, {2.3f, 2.3f}), look.eyes);
        p.Fill(Ellipse(c + Vec2{side * -0.4f, 0.2f}, {1.1f, 1.1f}), pal::kInk);
        // The shift of -0.8 is not multiplied by side, so the glint sits at the upper left in both
        // eyes, as from a single light.
        p.Fill(Ellipse(c + Vec2{side * -0.4f - 0.8f, -0.7f}, {0.6f, 0.6f}), pal::kWhite);
        // Upper lid and brow.
        p.Stroke(Path().MoveTo(c + Vec2{-4.6f, 0.4f}).QuadTo(c + Vec2{0, -4.2f}, c + Vec2{4.6f, 0.4f}), 1.1f,
                 pal::kInk);
        const Vec2 b = c + Vec2{0, -7};
        // A smaller lift makes the king's brows flatter; they are also thicker and use his dark
        // hair colour directly.
        const float lift = look.rank == CardType::_K ? 1.5f : 2.5f;
        p.Stroke(Path().MoveTo(b + Vec2{-5, 1.5f}).QuadTo(b + Vec2{0, -lift}, b + Vec2{5, 1.5f}),
                 look.rank == CardType::_K ? 2.4f : 1.7f,
                 look.rank == CardType::_K ? look.hairDark : Darker(look.hair, 0.55f));
    }
    // Nose.
    p.Stroke(
        Path().MoveTo({kCx + 1, 80}).QuadTo({kCx - 3, 88}, {kCx - 1.5f, 90}).QuadTo({kCx + 1, 91}, {kCx + 3, 89.5f}),
        1.2f, Color{0.55f, 0.3f, 0.2f, 0.8f});
}

// Figure calls this for ranks other than the king, whose lips are painted by Beard.
void Mouth(CourtPainter& p, const CourtLook& look) {
    if (look.rank == CardType::_Q) {
        Path lips;
        lips.MoveTo({67, 97});
        lips.QuadTo({71, 94}, {kCx, 96});
        lips.QuadTo({79, 94}, {83, 97});
        lips.QuadTo({kCx, 103}, {67, 97});
        p.Fill(lips.Close(), Paint::Linear({0, 94}, {0, 102}, Rgb(226, 60, 80), Rgb(170, 24, 50)));
        p.Fill(Ellipse({kCx + 2, 99}, {2.5f, 0.8f}), Color{1, 1, 1, 0.4f});
    } else if (look.rank == CardType::_J) {
        p.Stroke(Path().MoveTo({68, 97}).QuadTo({kCx, 102}, {82, 97}), 1.5f, Rgb(150, 50, 50));
    } else {
        p.Fill(Ellipse({kCx, 101}, {4, 1.8f}), Rgb(180, 70, 70));
    }
}

void Beard(CourtPainter& p, const CourtLook& look) {
    Path beard;
    beard.MoveTo({53, 80});
    beard.CubicTo({52, 104}, {60, 124}, {kCx, 134});
    beard.CubicTo({90, 124}, {98, 104}, {97, 80});
    beard.CubicTo({94, 92}, {88, 98}, {84, 102});
    // This curve dips to y 106.5 on the axis, leaving bare skin between moustache and beard for
    // the lips at 101.
    beard.CubicTo({80, 108}, {70, 108}, {66, 102});
    beard.CubicTo({62, 98}, {56, 92}, {53, 80});
    p.Inked(beard.Close(), Paint::Linear({0, 86}, {0, 134}, look.hair, look.hairDark), 1);
    // Strands lean towards the axis as they fall: the one starting at x 62 ends at 68.5, the one
    // at 88 ends at 81.5.
    for (float x : {62.0f, 70.0f, 80.0f, 88.0f})
        p.Stroke(Path().MoveTo({x, 108}).QuadTo({x + (kCx - x) * 0.2f, 120}, {x + (kCx - x) * 0.5f, 128}), 0.9f,
                 look.hairDark.WithAlpha(0.8f));
    // Moustache: two sweeping curls.
    for (float side : {-1.0f, 1.0f}) {
        Path curl;
        curl.MoveTo({kCx, 94});
        // Multiplying by side mirrors one curl to make the other, and both begin on the axis so
        // they meet under the nose.
        curl.CubicTo({kCx + side * 6, 91}, {kCx + side * 14, 93}, {kCx + side * 17, 98});
        curl.CubicTo({kCx + side * 12, 97}, {kCx + side * 6, 99}, {kCx, 98});
        p.Inked(curl.Close(), look.hair, 0.8f);
    }
    p.Fill(Ellipse({kCx, 101}, {4, 1.6f}), Rgb(180, 70, 70));
}

// Paints the hair that lies over the face, so it follows Face and must precede the headwear that
// covers its top.
void HairFront(CourtPainter& p, const CourtLook& look) {
    // One gradient fixed to the head's height serves all the pieces, so locks at the same level
    // have the same shade.
    const Paint hair = Paint::Linear({0, 44}, {0, 90}, look.hair, look.hairDark);
    if (look.rank == CardType::_Q) {
        Path fringe;
        fringe.MoveTo({51, 88});
        fringe.CubicTo({44, 56}, {60, 46}, {kCx, 46});
        fringe.CubicTo({90, 46}, {106, 56}, {99, 88});
        fringe.CubicTo({96, 70}, {90, 62}, {78, 60});
        fringe.CubicTo({70, 66}, {60, 66}, {51, 88});
        p.Inked(fringe.Close(), hair, 1);
        p.Stroke(Path().MoveTo({60, 56}).QuadTo({56, 70}, {54, 82}), 0.9f, look.hairDark);
        p.Stroke(Path().MoveTo({90, 56}).QuadTo({95, 70}, {96, 82}), 0.9f, look.hairDark);
    } else if (look.rank == CardType::_K) {
        for (float side : {-1.0f, 1.0f}) p.InkedEllipse({kCx + side * 23, 70}, {7, 11}, hair, 1);
        p.InkedEllipse({kCx, 56}, {22, 8}, hair, 1);
    } else {
        for (float side : {-1.0f, 1.0f}) {
            p.InkedEllipse({kCx + side * 22, 76}, {6, 8}, hair, 0.9f);
            p.InkedEllipse({kCx + side * 23, 86}, {5, 6}, hair, 0.9f);
        }
        p.InkedEllipse({kCx, 58}, {22, 9}, hair, 1);
    }
}

// ---- headwear ----

void Crown(CourtPainter& p, const CourtLook& look) {
    // The lining is painted first and shows between the crown's points.
    p.InkedEllipse({kCx, 40}, {21, 14}, Paint::Radial({70, 34}, 24, look.robe, look.robeDark), 0.9f);
    Path crown;
    crown.MoveTo({50, 56});
    crown.LineTo({48, 30});
    crown.LineTo({57, 42});
    crown.LineTo({62, 24});
    crown.LineTo({69, 39});
    crown.LineTo({kCx, 16});
    crown.LineTo({81, 39});
    crown.LineTo({88, 24});
    crown.LineTo({93, 42});
    crown.LineTo({102, 30});
    crown.LineTo({100, 56});
    // The curve ends at the starting point, so the shadow below already gets a complete outline
    // before Close is called.
    crown.QuadTo({kCx, 61}, {50, 56});
    p.Shadow(crown, {0, 1.5f}, 1.5f, Color{0, 0, 0, 0.35f});
    p.Inked(crown.Close(), Gold(16, 60), 1);
    p.Stroke(Path().MoveTo({50, 50}).QuadTo({kCx, 55}, {100, 50}), 1, pal::kGoldDark.WithAlpha(0.8f));
    // These are the five points of the crown's path; if a point moves there, its pearl must move
    // here.
    for (Vec2 tip : {Vec2{48, 30}, Vec2{62, 24}, Vec2{kCx, 16}, Vec2{88, 24}, Vec2{102, 30}})
        p.InkedEllipse(tip, {3, 3}, Paint::Radial(tip - Vec2{1, 1}, 3.5f, pal::kWhite, Rgb(220, 214, 200)), 0.7f);
    const Color gems[3] = {look.robe, look.ink, look.robe};
    const float xs[3] = {60, kCx, 90};
    for (int i = 0; i < 3; ++i) {
        // The middle gem sits 1.5 lower than its neighbours to follow the curve of the band, and
        // it is wider and takes the suit's ink.
        const Vec2 c{xs[i], 52 + (i == 1 ? 1.5f : 0)};
        p.InkedEllipse(c, {i == 1 ? 4.0f : 3.0f, 3}, gems[i], 0.7f);
        p.Fill(Ellipse(c - Vec2{1, 1}, {1, 0.8f}), Color{1, 1, 1, 0.7f});
    }
}

void Tiara(CourtPainter& p, const CourtLook& look) {
    Path band;
    band.MoveTo({54, 56});
    band.CubicTo({62, 44}, {88, 44}, {96, 56});
    band.LineTo({93, 58});
    band.CubicTo({86, 50}, {64, 50}, {57, 58});
    p.Inked(band.Close(), Gold(44, 58), 0.8f);
    for (float x : {62.0f, 88.0f}) p.Inked(Poly({{x - 3, 50}, {x, 41}, {x + 3, 50}}), Gold(41, 50), 0.7f);
    // The flower at the front.
    const Vec2 c{kCx, 42};
    for (int i = 0; i < 5; ++i) {
        // Petals are 72 degrees apart and the first points straight up. Their centres are about
        // 5.4 from each other and each is 7.2 wide, so they overlap, and the gold middle painted
        // last covers where they meet.
        const float a = -kPi / 2 + static_cast<float>(i) * kPi * 0.4f;
        const Vec2 petal = c + Vec2{std::cos(a), std::sin(a)} * 4.6f;
        p.InkedEllipse(petal, {3.6f, 3.6f}, IsRedSuit(look.suit) ? pal::kSuitRed : look.robe, 0.6f);
    }
    p.InkedEllipse(c, {2.6f, 2.6f}, Gold(39, 45), 0.6f);
}

void Cap(CourtPainter& p, const CourtLook& look) {
    // A tilted toque with a gold band and a long plume.
    Path cap;
    cap.MoveTo({48, 60});
    cap.CubicTo({44, 36}, {70, 26}, {96, 30});
    cap.CubicTo({112, 34}, {108, 52}, {104, 58});
    // Ends where the path began, so the shadow can use it unclosed, as with the crown.
    cap.QuadTo({kCx, 50}, {48, 60});
    p.Shadow(cap, {0, 1.5f}, 1.5f, Color{0, 0, 0, 0.3f});
    p.Inked(cap.Close(), Paint::Linear({0, 28}, {0, 60}, look.robe, look.robeDark), 1);
    Path band;
    band.MoveTo({48, 60});
    band.QuadTo({kCx, 49}, {104, 58});
    band.LineTo({103, 52});
    band.QuadTo({kCx, 43}, {49, 54});
    p.Inked(band.Close(), Gold(43, 60), 0.8f);
    Path plume;
    plume.MoveTo({98, 50});
    plume.CubicTo({112, 30}, {96, 8}, {66, 6});
    plume.CubicTo({86, 14}, {96, 28}, {92, 48});
    // Red suits get a white feather; black suits get their pale accent.
    const Color feather = IsRedSuit(look.suit) ? pal::kWhite : look.accent;
    p.Inked(plume.Close(), Paint::Linear({66, 6}, {98, 50}, feather, Darker(feather, 0.82f)), 0.9f);
    for (int i = 1; i < 6; ++i) {
        const float t = static_cast<float>(i) / 6.0f;
        // The barbs start along a curve that climbs leftwards from the plume's root: at i = 3, t
        // is 0.5 and the start is (83, 30.5). Counting from 1 to 5 leaves both ends bare.
        const Vec2 a{98 - 30 * t, 48 - 42 * t + 14 * t * t};
        p.Stroke(shapes::Line(a, a + Vec2{6, -1}), 0.6f, Color{0.3f, 0.3f, 0.3f, 0.45f});
    }
    // The brooch comes last to cover the point where the plume starts.
    p.InkedEllipse({99, 52}, {4, 4}, look.ink, 0.7f);
}

// ---- what each holds ----

void Hand(CourtPainter& p, Vec2 at) {
    // Painted after the thing it holds, so that the fist closes over the shaft or stem.
    p.InkedEllipse(at, {7, 6}, Paint::Radial(at - Vec2{2, 2}, 8, pal::kSkin, pal::kSkinShade), 0.9f);
}

void Sceptre(CourtPainter& p, const CourtLook& look) {
    p.Inked(Path().AddRoundedRect({119, 96, 5, 100}, 2.5f),
            Paint::Linear({119, 0}, {124, 0}, pal::kGoldLight, pal::kGoldDeep), 0.8f);
    p.InkedEllipse({121.5f, 92}, {7, 7}, Paint::Radial({119, 89}, 9, pal::kGoldLight, pal::kGoldDeep), 0.9f);
    // The 10 unit square is centred on the orb at (121.5, 92), so the two must be moved together.
    p.Fill(shapes::Suit(look.suit, {116.5f, 87, 10, 10}), look.ink);
    Hand(p, {121.5f, 150});
}

void Rose(CourtPainter& p, const CourtLook& look) {
    p.Stroke(Path().MoveTo({36, 176}).QuadTo({30, 156}, {34, 134}), 2, pal::kHollyDark);
    p.InkedEllipse({30, 152}, {5, 2.5f}, pal::kHollyGreen, 0.6f);
    const Color bloom = IsRedSuit(look.suit) ? Rgb(226, 40, 70) : look.accent;
    // The bloom sits just above the stem's end at (34, 134), and its petals cover that end.
    const Vec2 c{34, 128};
    for (int i = 0; i < 5; ++i) {
        const float a = static_cast<float>(i) * kPi * 0.4f;
        p.InkedEllipse(c + Vec2{std::cos(a), std::sin(a)} * 5, {5, 5}, bloom, 0.7f);
    }
    p.InkedEllipse(c, {4, 4}, Darker(bloom, 0.8f), 0.7f);
    p.Stroke(Path().MoveTo(c + Vec2{-2, 0}).QuadTo(c + Vec2{0, -3}, c + Vec2{2, 0}), 0.8f, Darker(bloom, 0.55f));
    Hand(p, {36, 160});
}

void Spear(CourtPainter& p, const CourtLook& look) {
    p.Inked(Path().AddRoundedRect({26, 70, 4, 126}, 2),
            Paint::Linear({26, 0}, {30, 0}, Rgb(160, 110, 60), Rgb(100, 60, 30)), 0.7f);
    // The blade's foot at 72 overlaps the top of the shaft at 70, and the gold collar painted next
    // hides the join.
    const Path head = Poly({{28, 38}, {35, 62}, {28, 72}, {21, 62}});
    p.Inked(head, Paint::Linear({21, 0}, {35, 0}, Rgb(240, 244, 250), Rgb(150, 156, 170)), 0.9f);
    p.Inked(Path().AddRoundedRect({20, 70, 16, 4}, 2), Gold(70, 74), 0.7f);
    p.Fill(Ellipse({28, 80}, {3, 3}), look.ink);
    Hand(p, {28, 150});
}

// Works on the canvas directly instead of through CourtPainter, so every length is multiplied by
// the scale here.
void Frame(Painter& canvas, Color ink, float scale) {
    const Rect outer = shapes::Shrink(canvas.bounds(), 1.5f * scale);
    canvas.Outline(outer, 0, 7 * scale, 1.6f * scale, ink);
    canvas.Outline(outer, 3.2f * scale, 7 * scale, 0.9f * scale, pal::kGoldDeep);
}

// The collar must follow the neck, the badge must follow the robe, and the hair and headwear must
// follow the face. Held things come last because they pass in front of the clothes.
void Figure(CourtPainter& p, const CourtLook& look) {
    Backdrop(p, look);
    HairBehind(p, look);
    Robe(p, look);
    Neck(p);
    switch (look.rank) {
        case CardType::_K: Ermine(p); break;
        case CardType::_Q: Necklace(p, look); break;
        default: Ruff(p); break;
    }
    // The queen's badge sits 4 units lower to clear her lace: its top is at 147, and the lace
    // reaches down to about 142.
    SuitBadge(p, {kCx, look.rank == CardType::_Q ? 158.0f : 154.0f}, 11, look);
    Face(p, look);
    Eyes(p, look);
    if (look.rank == CardType::_K)
        Beard(p, look);
    else
        Mouth(p, look);
    HairFront(p, look);
    switch (look.rank) {
        case CardType::_K:
            Crown(p, look);
            Sceptre(p, look);
            break;
        case CardType::_Q:
            Tiara(p, look);
            Rose(p, look);
            break;
        default:
            Cap(p, look);
            Spear(p, look);
            break;
    }
}
}  // namespace

eng::Bitmap DrawCourt(CardType rank, int suit, int width, int height, bool fourColour) {
    // Keeps the lookups in LookOf within their four columns: -1 is drawn as suit 0 and 7 as suit
    // 3.
    suit = std::clamp(suit, 0, 3);
    // The smaller ratio keeps the design's full width and height inside the picture: 300 x 400
    // gives the lesser of 2 and about 2.1, so the scale is 2.
    const float scale = std::min(static_cast<float>(width) / kDesignWidth, static_cast<float>(height) / kDesignHeight);
    Painter layer(width, height);
    CourtPainter figure(layer, scale);
    const CourtLook look = LookOf(rank, suit, fourColour);
    Figure(figure, look);
    // Everything stays inside the rounded frame.
    const Rect inside = shapes::Shrink(layer.bounds(), 2 * scale);
    // Cuts off what runs past the card, such as the robe's hem. The frame is added afterwards on a
    // separate canvas so that this clip cannot trim its lines.
    ClipTo(layer.bitmap(), layer.MaskOf(shapes::RoundedRect(inside, 6 * scale)));
    Painter canvas(width, height);
    canvas.Draw(layer.bitmap());
    Frame(canvas, look.ink, scale);
    return canvas.Take();
}

}  // namespace art
