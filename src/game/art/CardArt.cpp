/*
 * Draws the card pictures: suits, face, back, wild cards and the markers around them. CardBody
 * reserves shadow room inside the picture, and the card functions then measure most details in
 * units of a hundredth of the body's width, so one design works at 128 x 180 and at 48 x 68. Paper
 * and GoldPaper lay the base with its shadow, and the callers paint on top in order. Drawings with
 * words borrow the caller's Lettering and write straight into the painter's bitmap. FreePass works
 * with masks instead, because its outline has pieces cut out.
 */
#include "game/art/CardArt.h"

#include <algorithm>
#include <cmath>

#include "game/art/Drawing.h"

namespace art::card_art {
namespace {
// Where a card's face sits inside a picture of that size: the rest is room for its shadow.
Rect CardBody(int width, int height) {
    // Margins are whole pixels so the card's straight edges stay sharp. At 128 x 180 side is 3,
    // top 2 and bottom 5, giving a body of 122 x 173; at 48 x 68 they are 1, 1 and 2. The bottom
    // is largest because the shadow falls downward.
    const float side = std::max(1.0f, std::round(Px(width) * 0.024f));
    const float top = std::max(1.0f, std::round(side * 0.7f)), bottom = std::round(side * 1.7f);
    return {side, top, Px(width) - 2 * side, Px(height) - top - bottom};
}

// The floor of 3 keeps very small cards visibly rounded; at 128 wide the radius is about 10.9.
float CardRadius(int width) { return std::max(3.0f, Px(width) * 0.085f); }

void CardShadow(Painter& p, const Rect& body, float radius) {
    const float unit = body.width / 100.0f;
    // On a 122 pixel body the shadow drops about 2 pixels with a blur of about 2.2, within the 5
    // that CardBody leaves below.
    p.Shadow(shapes::RoundedRect(body, radius), {0, 1.6f * unit}, 1.8f * unit, Color{0, 0, 0, 0.38f});
}

// The card's face with its edge line, in the given paper colours.
void Paper(Painter& p, const Rect& body, float radius, Color top, Color bottom, Color edge) {
    CardShadow(p, body, radius);
    const Path shape = shapes::RoundedRect(body, radius);
    p.FillVertical(shape, body, top, bottom);
    // The inset is half the line width, which keeps the whole line inside the card's edge.
    p.Outline(body, 0.6f, radius, 1.2f, edge);
}

void GoldPaper(Painter& p, const Rect& body, float radius) {
    CardShadow(p, body, radius);
    const Path shape = shapes::RoundedRect(body, radius);
    p.FillVertical(
        shape, body,
        {{0, Color::Rgb255(255, 250, 218)}, {0.55f, Color::Rgb255(255, 232, 150)}, {1, Color::Rgb255(244, 196, 86)}});
    // A faint sunburst from the middle.
    const Vec2 c = body.center();
    // The rays are as long as the card is high and would run past its sides, so they are confined
    // to the shape. Their light fades to nothing at 0.6 of the height, just short of the corners.
    p.FillInside(shape, shapes::Rays(c, body.height, 24),
                 Paint::Radial(c, body.height * 0.6f, Color{1, 1, 1, 0.35f}, Color{1, 1, 1, 0}));
    p.Outline(body, 0.7f, radius, 1.4f, pal::kGoldDeep);
    const float frame = body.width * 0.055f;
    // A second, thinner frame at 5.5% of the width. Its floor of 0.8 pixel keeps it visible on the
    // small card, where the scaled width would be under 0.4.
    p.Outline(body, frame, radius, std::max(0.8f, body.width * 0.008f), pal::kGoldDeep.WithAlpha(0.7f));
}

LetterStyle WildLetters(float size, float outline) {
    LetterStyle style;
    style.size = size;
    style.fill = {{0, Color::Rgb255(255, 70, 70)}, {0.5f, pal::kSuitRed}, {1, Color::Rgb255(120, 0, 14)}};
    style.outline = pal::kWhite;
    style.outlineWidth = outline;
    style.shadow = Color{0.35f, 0.15f, 0, 0.55f};
    // The shadow moves half a pixel further than the outline is wide, so it shows below the
    // outline and is not hidden behind it.
    style.shadowOffset = {0, outline + 0.5f};
    style.shadowBlur = outline;
    return style;
}

void Sparkle(Painter& p, Vec2 at, float size) {
    p.Fill(shapes::Star(at, size, size * 0.22f, 4), Color{1, 1, 1, 0.95f});
}
}  // namespace

eng::Bitmap Suit(int suit, int width, int height, bool fourColour) {
    Painter p(width, height);
    // The margin of 3% of the width, about 3.8 pixels at 128, keeps the shape's smoothed edge off
    // the picture's border.
    const Rect box = shapes::Shrink(p.bounds(), Px(width) * 0.03f);
    const Path shape = shapes::Suit(suit, box);
    // Flat ink as printed, only a touch deeper at the foot so it never looks dull.
    p.FillVertical(shape, box, shapes::SuitInk(suit, fourColour), shapes::SuitInkDark(suit, fourColour));
    return p.Take();
}

eng::Bitmap Face(int width, int height) {
    Painter p(width, height);
    const Rect body = CardBody(width, height);
    Paper(p, body, CardRadius(width), pal::kCardWhite, pal::kCardCream, pal::kCardEdge);
    return p.Take();
}

eng::Bitmap Back(int width, int height) {
    Painter p(width, height);
    const Rect body = CardBody(width, height);
    const float radius = CardRadius(width), unit = body.width / 100.0f;
    Paper(p, body, radius, pal::kCardWhite, pal::kCardCream, pal::kCardEdge);

    // The panel stops 5.5 units short of the edge, leaving the white margin of a printed card.
    const Rect panel = shapes::Shrink(body, 5.5f * unit);
    const Path panelShape = shapes::RoundedRect(panel, radius * 0.6f);
    p.Fill(panelShape, Paint::Radial(panel.center(), panel.height * 0.62f, pal::kBackRed, pal::kBackRedDark));

    // A lattice of fine gold lines with a small diamond at each crossing.
    Painter lattice(width, height);
    const float step = 9 * unit;
    const Color line = pal::kGold.WithAlpha(0.5f);
    // Each line leans sideways by the panel's full height, so d has to run to width + height for
    // the slanted lines to reach the far corner.
    for (float d = -panel.height; d < panel.width + panel.height; d += step) {
        lattice.Stroke(shapes::Line({panel.x + d, panel.y}, {panel.x + d - panel.height, panel.yMax()}), 0.9f * unit,
                       line);
        lattice.Stroke(shapes::Line({panel.x + d - panel.height, panel.y}, {panel.x + d, panel.yMax()}), 0.9f * unit,
                       line);
    }
    // Drawn one by one: a few edges per call keep the rasterizer's rows short.
    for (float y = panel.y; y < panel.yMax() + step; y += step)
        for (float x = panel.x + std::fmod(y - panel.y, 2 * step) * 0.5f; x < panel.xMax() + step; x += step) {
            // Half the diamond's width and height. Every other row starts half a step further
            // right, which staggers the diamonds.
            const float s = 1.8f * unit;
            lattice.Fill(Path().AddPolygon(std::vector<Vec2>{{x, y - s}, {x + s, y}, {x, y + s}, {x - s, y}}),
                         pal::kGoldLight.WithAlpha(0.7f));
        }
    // Must come before the Draw below, or lines and diamonds would spill over the white margin.
    ClipTo(lattice.bitmap(), p.MaskOf(panelShape));
    p.Draw(lattice.bitmap());
    p.Outline(panel, 3 * unit, radius * 0.6f, 1.2f * unit, pal::kGold);
    p.Outline(panel, 5 * unit, radius * 0.6f, 0.6f * unit, pal::kGold.WithAlpha(0.8f));

    // The medallion: an oval with the four suits around a star.
    const Vec2 c = panel.center();
    // Half-axes, not full widths: the oval is 48 by 62 units.
    const Vec2 r{24 * unit, 31 * unit};
    const Path oval = Path().AddEllipse(c, r);
    p.Shadow(oval, {0, 1.5f * unit}, 2 * unit, Color{0, 0, 0, 0.5f});
    p.Fill(oval, Paint::Radial(c - Vec2{0, 6 * unit}, r.y, Color::Rgb255(210, 34, 52), pal::kBackRedDark));
    p.OutlineEllipse(c, r, 2.2f * unit, pal::kGold);
    p.OutlineEllipse(c, r - Vec2{3.5f, 3.5f} * unit, 0.8f * unit, pal::kGoldLight);
    const float s = 11 * unit;
    // Offsets in units, in suit order: spade above, heart right, club below, diamond left. With
    // symbols 11 units wide the heart reaches 13 + 5.5 = 18.5, inside the inner ring at 20.5, and
    // its near side at 7.5 clears the star's radius of 7.
    const Vec2 at[4] = {{0, -17}, {13, 0}, {0, 17}, {-13, 0}};
    for (int suit = 0; suit < 4; ++suit) {
        const Vec2 centre = c + at[suit] * unit;
        p.FillVertical(shapes::Suit(suit, {centre.x - s / 2, centre.y - s / 2, s, s}),
                       {centre.x, centre.y - s / 2, s, s}, pal::kGoldLight, pal::kGoldDeep);
    }
    p.FillVertical(shapes::Star(c, 7 * unit, 3 * unit, 4), {c.x, c.y - 7 * unit, 1, 14 * unit}, pal::kGoldLight,
                   pal::kGold);
    // The gloss goes on last so it lies over paper, panel and medallion alike.
    p.Gloss(shapes::RoundedRect(body, radius), body, 0.16f);
    return p.Take();
}

// The lettering runs down the left edge, under the corner index: a face
// picture (a wild jack, queen or king) fills the middle and leaves it readable.
eng::Bitmap WildMain(Lettering& letters, int width, int height) {
    Painter p(width, height);
    const Rect body = CardBody(width, height);
    const float unit = body.width / 100.0f;
    GoldPaper(p, body, CardRadius(width));
    // The star moves right and down to clear the lettering: it begins no further left than 50 + 8
    // - 22 = 36 units, while the letters' column ends at 27.
    const Vec2 middle = body.center() + Vec2{8 * unit, 6 * unit};
    p.Fill(shapes::Star(middle, 22 * unit, 9 * unit, 5), Paint::Radial(middle, 22 * unit, pal::kGoldLight, pal::kGoldDeep));
    p.Stroke(shapes::Star(middle, 22 * unit, 9 * unit, 5), 1.2f * unit, pal::kGoldDark);
    constexpr std::string_view kWord = "WILD";
    // Shares the space from 50 units down to 6 above the foot among the letters. At 128 x 180 top
    // is 63 and the pitch about 26 pixels.
    const float top = body.y + 50 * unit, pitch = (body.yMax() - 6 * unit - top) / kWord.size();
    // Each letter is drawn alone in its own box, which stacks the word downward instead of setting
    // it as a line.
    for (std::size_t i = 0; i < kWord.size(); ++i)
        letters.Draw(p.bitmap(), kWord.substr(i, 1), {body.x + 3 * unit, top + pitch * i, 24 * unit, pitch},
                     WildLetters(pitch * 0.95f, 1.6f * unit));
    Sparkle(p, {body.xMax() - 14 * unit, body.y + 16 * unit}, 6 * unit);
    return p.Take();
}

eng::Bitmap WildStrike(Lettering& letters, int width, int height) {
    Painter p(width, height);
    const Rect body = CardBody(width, height);
    const float unit = body.width / 100.0f;
    GoldPaper(p, body, CardRadius(width));
    const Rect ribbon{body.x + 10 * unit, body.yMax() - 26 * unit, body.width - 20 * unit, 17 * unit};
    // 8.5 units is half the ribbon's height of 17, so its ends are full half circles.
    const Path band = shapes::RoundedRect(ribbon, 8.5f * unit);
    p.Shadow(band, {0, unit}, 1.5f * unit, Color{0, 0, 0, 0.35f});
    p.FillVertical(band, ribbon, Color::Rgb255(236, 48, 56), Color::Rgb255(150, 8, 24));
    p.Stroke(band, 1.2f * unit, pal::kGoldLight);
    LetterStyle style;
    style.size = 14 * unit;
    style.fill = {{0, pal::kWhite}, {1, pal::kGoldLight}};
    letters.Draw(p.bitmap(), "WILD", ribbon, style);
    Sparkle(p, {body.xMax() - 13 * unit, body.y + 14 * unit}, 5 * unit);
    return p.Take();
}

eng::Bitmap WildSmall(Lettering& letters, int width, int height) {
    Painter p(width, height);
    const Rect body = CardBody(width, height);
    GoldPaper(p, body, CardRadius(width));
    const float unit = body.width / 100.0f;
    const Rect foot{body.x + 4 * unit, body.yMax() - 30 * unit, body.width - 8 * unit, 26 * unit};
    // The outline is a fixed 1.2 pixels here: scaled as in WildMain it would be about 0.7 on a 48
    // pixel card.
    letters.Draw(p.bitmap(), "WILD", foot, WildLetters(28 * unit, 1.2f));
    return p.Take();
}

eng::Bitmap Held(Lettering& letters, int width, int height) {
    Painter p(width, height);
    // Leaves 3.5 pixels below against 1.5 above, since the shadow drops by 2.
    const Rect pill{2, 1.5f, Px(width) - 4, Px(height) - 5};
    const Path shape = shapes::RoundedRect(pill, pill.height / 2);
    p.Shadow(shape, {0, 2}, 2, Color{0, 0, 0, 0.45f});
    p.Fill(shape, pal::kGoldDark);
    // The lighter pill lies 1.5 pixels inside the dark one, whose uncovered edge becomes the rim.
    const Path inner = shapes::Inset(pill, 1.5f, pill.height / 2);
    p.FillVertical(inner, pill, pal::GoldRamp());
    p.Gloss(inner, pill, 0.5f);
    LetterStyle style;
    style.size = pill.height * 0.7f;
    style.fill = {{0, Color::Rgb255(170, 14, 24)}, {1, Color::Rgb255(96, 0, 10)}};
    // A light shadow just below dark letters makes them look pressed into the gold.
    style.shadow = Color{1, 1, 0.85f, 0.7f};
    style.shadowOffset = {0, 1};
    letters.Draw(p.bitmap(), "HELD", pill, style);
    return p.Take();
}

eng::Bitmap PayRowHighlight(int width, int height) {
    Painter p(width, height);
    // The 2 pixel margin is room for the glow. With the radius of 8 a corner takes 10 pixels,
    // inside the catalog's border of 12; a larger radius needs a larger border.
    const Rect box = shapes::Shrink(p.bounds(), 2);
    const Path shape = shapes::RoundedRect(box, 8);
    p.Glow(shape, 2, Color{1, 0.9f, 0.3f, 0.5f});
    // An alpha of 70 out of 255 is about 27%, so whatever lies beneath stays readable.
    p.Fill(shape, Color::Rgb255(255, 230, 80, 70));
    p.Outline(box, 1, 8, 2.2f, Color::Rgb255(255, 232, 90));
    return p.Take();
}

eng::Bitmap PayColumn(int width, int height) {
    Painter p(width, height);
    const Rect box = shapes::Shrink(p.bounds(), 1);
    // Margin 1 plus radius 9 fits the catalog's 14 pixel border, so stretching the column leaves
    // its corners round.
    const Path shape = shapes::RoundedRect(box, 9);
    p.FillVertical(shape, box, Color::Rgb255(226, 36, 44, 235), Color::Rgb255(136, 6, 18, 235));
    p.Outline(box, 0.75f, 9, 1.5f, Color::Rgb255(255, 150, 140, 190));
    return p.Take();
}

eng::Bitmap HandFrame(int width, int height) {
    Painter p(width, height);
    const Rect box = shapes::Shrink(p.bounds(), 1);
    // Only a 30% darkening and a faint line, so the background shows through the frame.
    p.Fill(shapes::RoundedRect(box, 10), Color{0, 0, 0, 0.3f});
    p.Outline(box, 0.75f, 10, 1.5f, Color{1, 1, 1, 0.28f});
    return p.Take();
}

eng::Bitmap FreePass(Lettering& letters, int width, int height) {
    Painter p(width, height);
    // At 120 x 56 the ticket is 114 x 48, with 3 pixels above and 5 below for the shadow.
    const Rect box{3, 3, Px(width) - 6, Px(height) - 8};
    // A ticket: a card with round bites out of both ends.
    Path ticket = shapes::RoundedRect(box, 6);
    Path bites;
    // The circles are centred on the ticket's ends, so only their inner halves cut into it, about
    // 8.6 pixels deep.
    bites.AddCircle({box.x, box.center().y}, box.height * 0.18f);
    bites.AddCircle({box.xMax(), box.center().y}, box.height * 0.18f);
    Mask body = p.MaskOf(ticket);
    body.Subtract(p.MaskOf(bites));
    // Made from the body after the bites are taken out, so the shadow has the same notches.
    Mask shadow = body.Shifted(0, 2);
    PaintThrough(p.bitmap(), shadow.Blur(2), Paint::Solid(Color{0, 0, 0, 0.45f}));
    PaintThrough(p.bitmap(), body,
                 Paint::Linear({0, box.y}, {0, box.yMax()}, Color::Rgb255(255, 90, 80), Color::Rgb255(170, 10, 30)));
    // The inner line is the body cut to a 4 pixel inset, less everything beyond a 5.5 pixel inset:
    // a band 1.5 pixels wide. Starting from the body leaves the line open at the bites, which
    // reach deeper than the band.
    Mask stub = body;
    stub.Multiply(p.MaskOf(shapes::Inset(box, 4, 5)));
    Mask inner = stub;
    inner.Subtract(p.MaskOf(shapes::Inset(box, 5.5f, 4)));
    PaintThrough(p.bitmap(), inner, Paint::Solid(pal::kGoldLight.WithAlpha(0.9f)));
    // Dashes of 2.5 pixels every 5 mark the tear line at 28% of the width. The star sits to its
    // left and the word starts just right of it, at 30%.
    for (float y = box.y + 7; y < box.yMax() - 7; y += 5)
        p.Stroke(shapes::Line({box.x + box.width * 0.28f, y}, {box.x + box.width * 0.28f, y + 2.5f}), 1.2f,
                 pal::kGoldLight.WithAlpha(0.8f));
    LetterStyle style;
    style.size = box.height * 0.5f;
    style.fill = {{0, pal::kWhite}, {1, pal::kGoldLight}};
    style.shadow = Color{0.3f, 0, 0, 0.6f};
    style.shadowOffset = {0, 1.5f};
    letters.Draw(p.bitmap(), "FREE", {box.x + box.width * 0.3f, box.y, box.width * 0.66f, box.height}, style);
    p.Fill(shapes::Star({box.x + box.width * 0.15f, box.center().y}, box.height * 0.22f, box.height * 0.09f, 5),
           pal::kGoldLight);
    return p.Take();
}

}  // namespace art::card_art
