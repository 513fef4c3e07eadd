/*
 * Paints the pressable controls as bitmaps: each function opens a Painter of the requested size,
 * layers shapes from back to front and hands the result out with Take. Button, RoundButton and
 * RateStar get their body colours from GlazeOf, while Toggle and Arrow bring their own. Paint
 * order matters, because a later layer covers an earlier one: shadow first, then rim, then body,
 * with marks and highlights near the end. Nothing is shared between calls except the constant
 * colour table.
 */
#include "game/art/ControlArt.h"

#include <algorithm>
#include <array>

#include "game/art/Drawing.h"

namespace art::control_art {
namespace {
struct Glaze {
    Color light, base, deep, rim;
};

// The enum value is the index, so the rows must stay in the order Gold, Blue, Green, Red, and a
// new ButtonColor needs a row of its own at the matching place.
Glaze GlazeOf(ButtonColor color) {
    static const std::array<Glaze, 4> glazes{{
        {Color::Rgb255(255, 238, 140), Color::Rgb255(252, 192, 40), Color::Rgb255(214, 120, 8),
         Color::Rgb255(112, 52, 0)},
        {Color::Rgb255(130, 206, 255), Color::Rgb255(44, 126, 236), Color::Rgb255(20, 62, 168),
         Color::Rgb255(8, 24, 80)},
        {Color::Rgb255(150, 244, 130), Color::Rgb255(48, 182, 64), Color::Rgb255(18, 112, 34),
         Color::Rgb255(4, 48, 14)},
        {Color::Rgb255(255, 140, 128), Color::Rgb255(228, 44, 44), Color::Rgb255(150, 10, 22), Color::Rgb255(70, 0, 6)},
    }};
    return glazes[static_cast<std::size_t>(color)];
}

// Rim, body with a vertical sheen, gloss and a lit lower edge: one glossy blob.
void GlossyBody(Painter& p, const Path& outer, const Path& inner, const Rect& box, const Glaze& g) {
    p.Shadow(outer, {0, box.height * 0.05f}, box.height * 0.05f, Color{0, 0, 0, 0.5f});
    // The rim colour fills the whole outer shape; the inner body painted next leaves only a ring
    // of it showing.
    p.FillVertical(outer, box, Color::Lerp(g.rim, g.deep, 0.3f), g.rim);
    p.FillVertical(inner, box, {{0, g.light}, {0.45f, g.base}, {1, g.deep}});
    p.InnerShade(inner, box.height * 0.06f, Color{0, 0, 0, 0.25f});
    p.Gloss(inner, box, 0.55f);
}

// All the icon builders take a centre and a size s, and their points are fractions of s. Here the
// tip lies 0.55 s left of the centre and the tail 0.5 s right, so the arrow is 1.05 s long.
Path BackIcon(Vec2 c, float s) {
    Path arrow;
    arrow.MoveTo(c + Vec2{-0.55f, 0} * s);
    arrow.LineTo(c + Vec2{-0.05f, -0.45f} * s);
    arrow.LineTo(c + Vec2{-0.05f, -0.18f} * s);
    arrow.LineTo(c + Vec2{0.5f, -0.18f} * s);
    arrow.LineTo(c + Vec2{0.5f, 0.18f} * s);
    arrow.LineTo(c + Vec2{-0.05f, 0.18f} * s);
    arrow.LineTo(c + Vec2{-0.05f, 0.45f} * s);
    return arrow.Close();
}

Path CloseIcon(Vec2 c, float s) {
    const float a = 0.34f * s, w = 0.1f * s;
    Path cross;
    // Two bars as polygons, so the icon fills like the others.
    cross.AddPolygon(std::vector<Vec2>{c + Vec2{-a - w, -a + w}, c + Vec2{-a + w, -a - w}, c + Vec2{a + w, a - w},
                                       c + Vec2{a - w, a + w}});
    // Both bars are listed in the same turning direction, so under the non-zero rule their
    // crossing stays filled. Reversing one of them, or filling by even-odd, would leave a hole in
    // the middle.
    cross.AddPolygon(std::vector<Vec2>{c + Vec2{a - w, -a - w}, c + Vec2{a + w, -a + w}, c + Vec2{-a + w, a + w},
                                       c + Vec2{-a - w, a - w}});
    return cross;
}

// The bars overlap in the centre as in CloseIcon, so this shape also relies on the non-zero rule.
Path PlusIcon(Vec2 c, float s) {
    const float a = 0.36f * s, w = 0.11f * s;
    Path plus;
    plus.AddRect({c.x - a, c.y - w, 2 * a, 2 * w});
    plus.AddRect({c.x - w, c.y - a, 2 * w, 2 * a});
    return plus;
}
}  // namespace

eng::Bitmap Button(ButtonColor color, int width, int height) {
    Painter p(width, height);
    // The margins are 3 at each side, 2 above and 6 below; the extra room at the foot is for the
    // shadow, which falls downwards. A picture 100 high gives a box 92 high and a shadow offset of
    // 4.6.
    const Rect box{3, 2, Px(width) - 6, Px(height) - 8};
    const float radius = std::min(box.height * 0.42f, box.width / 2);
    const Glaze g = GlazeOf(color);
    // Below a box height of about 56 the proportional rim would be thinner than 2.5 pixels, so the
    // minimum takes over.
    const float rim = std::max(2.5f, box.height * 0.045f);
    GlossyBody(p, shapes::RoundedRect(box, radius), shapes::Inset(box, rim, radius), box, g);
    // A thin lit line along the lower inside edge.
    const Rect low{box.x + radius * 0.6f, box.yMax() - rim - 3, box.width - radius * 1.2f, 1.5f};
    // The line is inset by 0.6 of the radius at both ends to clear the rounded corners. As the
    // radius is at most half the box width, at least 0.4 of that width is left.
    p.Fill(shapes::RoundedRect(low, 0.75f), g.light.WithAlpha(0.45f));
    return p.Take();
}

eng::Bitmap RoundButton(RoundIcon icon, int width, int height) {
    Painter p(width, height);
    // The circle fits the smaller side, with height counted 4 short to keep space below for the
    // shadow. At 100 x 100 the size is 90 and the centre is (50, 47), so the disc runs from y 2 to
    // 92.
    const float size = std::min(Px(width), Px(height) - 4) - 6;
    const Vec2 c{Px(width) / 2, size / 2 + 2};
    const Rect box{c.x - size / 2, c.y - size / 2, size, size};
    const Glaze g = GlazeOf(icon == RoundIcon::Close  ? ButtonColor::Red
                            : icon == RoundIcon::Plus ? ButtonColor::Green
                                                      : ButtonColor::Blue);
    const Path outer = shapes::Circle(c, size / 2);
    const Path inner = shapes::Circle(c, size / 2 - std::max(2.5f, size * 0.05f));
    p.Shadow(outer, {0, 2.5f}, 2.5f, Color{0, 0, 0, 0.5f});
    p.FillVertical(outer, box, pal::kGoldLight, pal::kGoldDark);
    p.FillVertical(inner, box, {{0, g.light}, {0.5f, g.base}, {1, g.deep}});
    p.InnerShade(inner, size * 0.05f, Color{0, 0, 0, 0.3f});

    Path glyph;
    // Only the gear switches to even-odd; the cross and plus need non-zero for their overlapping
    // bars.
    eng::FillRule rule = eng::FillRule::NonZero;
    switch (icon) {
        case RoundIcon::Back: glyph = BackIcon(c, size * 0.62f); break;
        case RoundIcon::Settings:
            glyph = shapes::Gear(c, size * 0.3f, size * 0.22f, size * 0.09f, 8);
            rule = eng::FillRule::EvenOdd;
            break;
        case RoundIcon::Close: glyph = CloseIcon(c, size * 0.7f); break;
        case RoundIcon::Plus: glyph = PlusIcon(c, size * 0.75f); break;
    }
    Mask mark = Mask::OfShape(glyph, width, height, rule);
    // The blurred copy is moved 2 pixels down and painted before the mark itself, so only its
    // lower fringe shows as a shadow.
    Mask drop = mark.Shifted(0, 2);
    PaintThrough(p.bitmap(), drop.Blur(1.5f), Paint::Solid(Color{0, 0, 0, 0.45f}));
    PaintThrough(p.bitmap(), mark,
                 Paint::Linear({0, box.y}, {0, box.yMax()}, pal::kWhite, Color::Rgb255(214, 226, 240)));
    p.Gloss(inner, box, 0.4f);
    return p.Take();
}

eng::Bitmap Toggle(Lettering& letters, bool on, int width, int height) {
    Painter p(width, height);
    const Rect track{2, 3, Px(width) - 4, Px(height) - 8};
    const float radius = track.height / 2;
    const Path outer = shapes::RoundedRect(track, radius);
    const Path inner = shapes::Inset(track, 2, radius);
    p.Shadow(outer, {0, 1.5f}, 1.5f, Color{0, 0, 0, 0.4f});
    p.Fill(outer, Color::Rgb255(20, 24, 40));
    if (on)
        p.FillVertical(inner, track, Color::Rgb255(40, 150, 60), Color::Rgb255(90, 220, 100));
    else
        p.FillVertical(inner, track, Color::Rgb255(80, 84, 96), Color::Rgb255(130, 134, 146));
    p.InnerShade(inner, 3, Color{0, 0, 0, 0.45f});

    // The knob is 3 pixels smaller in radius than the track's rounded end but shares its centre,
    // which leaves an even gap around it.
    const float knobRadius = radius - 3;
    const Vec2 knob{on ? track.xMax() - radius : track.x + radius, track.center().y};
    LetterStyle style;
    style.size = track.height * 0.46f;
    style.fill = {{0, on ? pal::kWhite : Color::Rgb255(220, 222, 230)},
                  {1, on ? pal::kWhite : Color::Rgb255(200, 202, 210)}};
    style.shadow = Color{0, 0, 0, 0.4f};
    style.shadowOffset = {0, 1};
    // The label gets the part of the track the knob leaves free. At 100 x 50 the radius is 21:
    // when on, the label spans x 6 to 56 and the knob starts at 59; when off, the knob ends at 41
    // and the label spans 44 to 94.
    const Rect label = on ? Rect{track.x + 4, track.y, track.width - 2 * radius - 4, track.height}
                          : Rect{track.x + 2 * radius, track.y, track.width - 2 * radius - 4, track.height};
    letters.Draw(p.bitmap(), on ? "ON" : "OFF", label, style);

    const Path disc = shapes::Circle(knob, knobRadius);
    p.Shadow(disc, {0, 2}, 2, Color{0, 0, 0, 0.5f});
    p.Fill(disc, Paint::Radial(knob - Vec2{knobRadius * 0.3f, knobRadius * 0.4f}, knobRadius * 1.3f, pal::kWhite,
                               Color::Rgb255(196, 200, 212)));
    p.OutlineEllipse(knob, {knobRadius, knobRadius}, 1, Color{0, 0, 0, 0.25f});
    return p.Take();
}

eng::Bitmap Arrow(bool pointsRight, int width, int height) {
    Painter p(width, height);
    const float w = Px(width), h = Px(height);
    // The left arrow mirrors the right one: at width 100 the tip is at 70 or 30 and the tail at 32
    // or 68.
    const float tip = pointsRight ? w * 0.7f : w * 0.3f, tail = pointsRight ? w * 0.32f : w * 0.68f;
    const Path chevron = Path().MoveTo({tail, h * 0.18f}).LineTo({tip, h * 0.48f}).LineTo({tail, h * 0.78f});
    const float thick = w * 0.24f;
    Painter under(width, height);
    // This second painter only supplies a silhouette, so just the alpha of the black matters.
    // Being 5 pixels thicker, it shows as a dark rim 2.5 pixels wide on each side of the gold
    // stroke.
    under.Stroke(chevron, thick + 5, Color{0, 0, 0, 1});
    Mask body = Mask::OfAlpha(under.bitmap());
    Mask drop = body.Shifted(0, 3);
    PaintThrough(p.bitmap(), drop.Blur(2.5f), Paint::Solid(Color{0, 0, 0, 0.5f}));
    PaintThrough(p.bitmap(), body, Paint::Solid(pal::kGoldDark));
    p.Stroke(chevron, thick, Paint::Linear({0, h * 0.15f}, {0, h * 0.82f}, pal::GoldRamp()));
    // The signed distance tip - tail keeps this shine on the upper arm whichever way the arrow
    // points.
    p.Stroke(Path().MoveTo({tail + (tip - tail) * 0.15f, h * 0.24f}).LineTo({tip - (tip - tail) * 0.2f, h * 0.44f}),
             thick * 0.25f, Color{1, 1, 1, 0.45f});
    return p.Take();
}

eng::Bitmap RateStar(int width, int height) {
    Painter p(width, height);
    const float size = std::min(Px(width), Px(height)) - 8;
    const Vec2 c{Px(width) / 2, Px(height) / 2 + 1};
    const Rect box{c.x - size / 2, c.y - size / 2, size, size};
    const Glaze g = GlazeOf(ButtonColor::Gold);
    const Path outer = shapes::Star(c, size / 2, size * 0.22f, 5);
    // Tips come in by 4 pixels and notches by 2, whatever the star's size, so the smaller side of
    // the picture must be above about 17 pixels for both radii to stay positive.
    const Path inner = shapes::Star(c, size / 2 - 4, size * 0.22f - 2, 5);
    p.Shadow(outer, {0, 2.5f}, 2.5f, Color{0, 0, 0, 0.5f});
    p.Fill(outer, g.rim);
    p.FillVertical(inner, box, {{0, g.light}, {0.55f, g.base}, {1, g.deep}});
    p.Gloss(inner, box, 0.45f);
    return p.Take();
}

}  // namespace art::control_art
