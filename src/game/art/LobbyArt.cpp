/*
 * Paints the lobby's backdrop, title, coin, level badge, padlock, game tile and the plates and
 * bars around them, each into a bitmap of the size asked for. The framed pieces share one recipe:
 * a gold shape with a shadow, a smaller face laid over it so that a gold rim stays visible, then
 * shading or gloss on the face. Their boxes are smaller than the bitmap, with more room below than
 * above, because the shadows fall downward. Only the title needs outside help, from the Lettering
 * passed in.
 */
#include "game/art/LobbyArt.h"

#include <algorithm>
#include <cmath>

#include "game/art/Drawing.h"

namespace art::lobby_art {
namespace {
Path Shield(const Rect& b) {
    Path shield;
    // The outline starts at the left shoulder, 10% down, and runs over the top, down the right
    // side to the point and back up. The control point above the box lifts the crest only to 2%
    // below the box's top, so the shield stays inside.
    shield.MoveTo({b.x, b.y + b.height * 0.1f});
    shield.QuadTo({b.center().x, b.y - b.height * 0.06f}, {b.xMax(), b.y + b.height * 0.1f});
    shield.CubicTo({b.xMax(), b.y + b.height * 0.55f}, {b.xMax() - b.width * 0.15f, b.y + b.height * 0.8f},
                   {b.center().x, b.yMax()});
    shield.CubicTo({b.x + b.width * 0.15f, b.y + b.height * 0.8f}, {b.x, b.y + b.height * 0.55f},
                   {b.x, b.y + b.height * 0.1f});
    return shield.Close();
}
}  // namespace

eng::Bitmap Background(int width, int height) {
    Painter p(width, height);
    const float w = Px(width), h = Px(height);
    const Path all = Path().AddRect(p.bounds());
    // Lit behind the title, falling to near black at the corners.
    p.Fill(all, Paint::Radial(
                    {w / 2, h * 0.32f}, h * 0.8f,
                    {{0, pal::kRoyal}, {0.45f, pal::kNavy}, {0.8f, pal::kNavyDark}, {1, Color::Rgb255(2, 4, 14)}}));
    // Light falling from above the title.
    Path rays;
    // The source lies above the top edge, so the point where the rays meet is out of sight.
    const Vec2 source{w / 2, -h * 0.08f};
    // Right to left in angle, so the rays meet each row from left to right.
    for (int i = 17; i >= 0; --i) {
        // The fan is cut into 18 slots of 8.4 degrees, and a ray fills the first half of its slot,
        // leaving gaps as wide as the rays.
        const float a0 = kPi * (0.08f + 0.84f * static_cast<float>(i) / 18.0f);
        const float a1 = a0 + kPi * 0.84f / 36.0f;
        rays.MoveTo(source)
            .LineTo(source + Vec2{std::cos(a0), std::sin(a0)} * h * 1.2f)
            .LineTo(source + Vec2{std::cos(a1), std::sin(a1)} * h * 1.2f)
            .Close();
    }
    // The light fades out at 0.9 h from the source, before the rays end at 1.2 h, so their cut
    // ends do not show.
    p.Fill(rays, Paint::Radial(source, h * 0.9f, Color{0.6f, 0.8f, 1, 0.12f}, Color{0.6f, 0.8f, 1, 0}));
    // A faint field of suits.
    const float step = w / 8;
    int n = 0;
    // Every other row starts half a step further right, setting the suits in a brick pattern.
    for (float y = step * 0.5f; y < h; y += step, ++n)
        for (float x = (n % 2 ? step : step * 0.5f); x < w; x += step) {
            // Adding the row number shifts the sequence, so rows do not repeat in columns: row 0
            // starts with suit 0, and row 1, whose first x is one full step, starts with suit 2.
            const int suit = (static_cast<int>(x / step) + n) % 4;
            const float s = step * 0.32f;
            p.Fill(shapes::Suit(suit, {x - s / 2, y - s / 2, s, s}), Color{1, 1, 1, 0.035f});
        }
    p.Grain(0.012f, 11);
    return p.Take();
}

eng::Bitmap TitleLogo(Lettering& letters, int width, int height) {
    Painter p(width, height);
    const float w = Px(width), h = Px(height);
    LetterStyle style;
    style.fill = {{0, pal::kWhite}, {0.4f, pal::kGoldLight}, {0.55f, pal::kGold}, {1, pal::kGoldDeep}};
    style.outline = Color::Rgb255(96, 26, 0);
    style.outlineWidth = 4.5f;
    style.shadow = Color{0, 0, 0, 0.55f};
    style.shadowOffset = {0, 5};
    style.shadowBlur = 3;
    style.glow = Color{1, 0.72f, 0.2f, 0.8f};
    style.glowRadius = 14;
    style.size = h * 0.34f;
    // Both words share one style and differ only in size, which has to be set before each Draw.
    // Their boxes overlap by 4% of the height, and the second word's glow and shadow fall over the
    // first.
    letters.Draw(p.bitmap(), "VIDEO", {0, h * 0.02f, w, h * 0.38f}, style);
    style.size = h * 0.42f;
    letters.Draw(p.bitmap(), "POKER", {0, h * 0.36f, w, h * 0.46f}, style);

    // A row of the four suits between gold rules under the title.
    const float s = h * 0.1f, y = h * 0.86f;
    for (int suit = 0; suit < 4; ++suit) {
        // The offsets -1.5, -0.5, 0.5 and 1.5 centre the row of four. The outermost marks end 2.9
        // s from the middle, and the rules start at 3.6 s, leaving a gap of 0.7 s.
        const float x = w / 2 + (static_cast<float>(suit) - 1.5f) * s * 1.6f;
        const Path shape = shapes::Suit(suit, {x - s / 2, y - s / 2, s, s});
        p.Shadow(shape, {0, 1.5f}, 1.5f, Color{0, 0, 0, 0.6f});
        p.FillVertical(shape, {x, y - s / 2, s, s}, IsRedSuit(suit) ? Color::Rgb255(255, 80, 80) : pal::kWhite,
                       IsRedSuit(suit) ? pal::kSuitRed : Color::Rgb255(200, 210, 230));
    }
    for (float side : {-1.0f, 1.0f}) {
        // Inner is the end next to the suits on either side, so both rules fade away from the
        // middle. They run outward only while the picture is wider than it is tall, as inner lies
        // 0.36 h out and outer 0.36 w.
        const float inner = w / 2 + side * s * 3.6f, outer = w / 2 + side * w * 0.36f;
        // On the left side outer is the smaller x, hence the min and abs to get a rectangle of
        // positive width.
        const Rect rule{std::min(inner, outer), y - 1.5f, std::abs(outer - inner), 3};
        p.Fill(shapes::RoundedRect(rule, 1.5f),
               Paint::Linear({inner, 0}, {outer, 0}, pal::kGold, pal::kGold.WithAlpha(0)));
    }
    return p.Take();
}

eng::Bitmap Coin(int width, int height) {
    Painter p(width, height);
    const float size = std::min(Px(width), Px(height)) - 4;
    // The coin's top is 1 pixel below the edge; in a square picture 3 pixels stay free underneath
    // for the shadow.
    const Vec2 c{Px(width) / 2, size / 2 + 1};
    const float r = size / 2;
    const Rect box{c.x - r, c.y - r, size, size};
    const Path rim = shapes::Circle(c, r);
    p.Shadow(rim, {0, 1.5f}, 1.5f, Color{0, 0, 0, 0.5f});
    p.Fill(rim, Paint::Linear({box.x, box.y}, {box.xMax(), box.yMax()},
                              {{0, pal::kGoldLight}, {0.5f, pal::kGoldDeep}, {1, pal::kGoldDark}}));
    const Path face = shapes::Circle(c, r * 0.82f);
    // The same ramp as the rim, run the opposite way. Where the rim is bright this ring is dark,
    // so the ring left showing between 0.82 r and 0.74 r looks like a step cut into the metal.
    p.Fill(face, Paint::Linear({box.xMax(), box.yMax()}, {box.x, box.y},
                               {{0, pal::kGoldLight}, {0.5f, pal::kGoldDeep}, {1, pal::kGoldDark}}));
    p.Fill(shapes::Circle(c, r * 0.74f),
           Paint::Radial(c - Vec2{r * 0.25f, r * 0.3f}, r,
                         {{0, pal::kGoldLight}, {0.6f, pal::kGold}, {1, pal::kGoldDeep}}));
    // The embossed star: a dark copy a little lower, then the lit one.
    const float outer = r * 0.52f, inner = r * 0.24f;
    const Path star = shapes::Star(c - Vec2{0, r * 0.03f}, outer, inner, 5);
    p.Shadow(star, {0, r * 0.06f}, r * 0.04f, pal::kGoldDark.WithAlpha(0.9f));
    p.Fill(star, Paint::Linear({0, c.y - outer}, {0, c.y + outer}, pal::kWhite, pal::kGoldLight));
    p.Stroke(star, std::max(1.0f, r * 0.04f), pal::kGoldDeep);
    // The shine's ellipse sticks out past the face at the upper left, so it is clipped to the face
    // to keep it off the rim.
    p.FillInside(face, Path().AddEllipse(c - Vec2{r * 0.3f, r * 0.45f}, {r * 0.55f, r * 0.3f}),
                 Paint::Radial(c - Vec2{r * 0.3f, r * 0.45f}, r * 0.55f, Color{1, 1, 1, 0.75f}, Color{1, 1, 1, 0}));
    p.Fill(shapes::Star(c + Vec2{r * 0.48f, -r * 0.5f}, r * 0.22f, r * 0.05f, 4), Color{1, 1, 1, 0.9f});
    return p.Take();
}

eng::Bitmap CoinPlate(int width, int height) {
    Painter p(width, height);
    const Rect box{2, 2, Px(width) - 4, Px(height) - 6};
    // Half the height as radius turns the ends into half circles, making a pill.
    const float radius = box.height / 2;
    p.GoldPlate(box, radius, {0, 2}, 2, 0.5f);
    // The inset leaves 2.5 pixels of the gold plate showing all round.
    const Path face = shapes::Inset(box, 2.5f, radius);
    p.FillVertical(face, box, Color::Rgb255(10, 16, 40, 240), Color::Rgb255(24, 40, 96, 240));
    p.InnerShade(face, 3, Color{0, 0, 0, 0.5f});
    // The faint highlight along the bottom spans only the straight part, stopping where the round
    // ends begin.
    p.Stroke(Path().MoveTo({box.x + radius, box.yMax() - 5}).LineTo({box.xMax() - radius, box.yMax() - 5}), 1,
             Color{1, 1, 1, 0.12f});
    return p.Take();
}

eng::Bitmap LevelBadge(int width, int height) {
    Painter p(width, height);
    const Rect box{5, 3, Px(width) - 10, Px(height) - 8};
    const Path outer = Shield(box);
    p.Shadow(outer, {0, 2.5f}, 2.5f, Color{0, 0, 0, 0.5f});
    p.FillVertical(outer, box, pal::GoldRamp());
    // The inner shield is the same outline in a smaller box, and the gold left between the two
    // forms the border.
    const Rect innerBox = shapes::Shrink(box, box.width * 0.09f);
    const Path inner = Shield(innerBox);
    p.Fill(inner, Paint::Radial({innerBox.center().x, innerBox.y + innerBox.height * 0.35f}, innerBox.height * 0.8f,
                                pal::kSky, pal::kNavy));
    p.InnerShade(inner, 3, Color{0, 0, 0, 0.4f});
    // A star above where the level number goes.
    const Vec2 star{box.center().x, innerBox.y + innerBox.height * 0.16f};
    p.Fill(shapes::Star(star, box.width * 0.1f, box.width * 0.045f, 5), pal::kGoldLight);
    // The gloss comes after the star, so it passes over star and face alike.
    p.Gloss(inner, innerBox, 0.35f);
    return p.Take();
}

eng::Bitmap ExpBarFrame(int width, int height) {
    Painter p(width, height);
    const Rect box{1.5f, 1.5f, Px(width) - 3, Px(height) - 4};
    const float radius = box.height / 2;
    p.GoldPlate(box, radius, {0, 1.5f}, 1.5f, 0.5f);
    // The trough sits 3 pixels inside the gold, and its dark top and inner shade make it look
    // sunken.
    const Path trough = shapes::Inset(box, 3, radius);
    p.FillVertical(trough, box, Color::Rgb255(4, 8, 24), Color::Rgb255(20, 30, 64));
    p.InnerShade(trough, 3, Color{0, 0, 0, 0.6f});
    return p.Take();
}

eng::Bitmap ExpBarFill(int width, int height) {
    Painter p(width, height);
    // The bar fills the bitmap but for half a pixel on each side, since it has no shadow to make
    // room for.
    const Rect box{0.5f, 0.5f, Px(width) - 1, Px(height) - 1};
    const Path bar = shapes::RoundedRect(box, box.height / 2);
    p.FillVertical(
        bar, box,
        {{0, Color::Rgb255(170, 255, 200)}, {0.45f, Color::Rgb255(40, 214, 120)}, {1, Color::Rgb255(10, 130, 70)}});
    p.Gloss(bar, box, 0.5f);
    return p.Take();
}

eng::Bitmap Lock(int width, int height) {
    Painter p(width, height);
    const float w = Px(width), h = Px(height);
    const Rect body{w * 0.1f, h * 0.42f, w * 0.8f, h * 0.52f};
    // Both legs run 2 pixels down into the body. The block is painted later and covers their ends,
    // so the shackle must be stroked first.
    const Path shackle = Path()
                             .MoveTo({w * 0.28f, body.y + 2})
                             .LineTo({w * 0.28f, h * 0.3f})
                             .CubicTo({w * 0.28f, h * 0.04f}, {w * 0.72f, h * 0.04f}, {w * 0.72f, h * 0.3f})
                             .LineTo({w * 0.72f, body.y + 2});
    const float thick = w * 0.13f;
    // A dark stroke 2.5 pixels wider than the metal one leaves a 1.25 pixel outline on either side
    // of it.
    p.Stroke(shackle, thick + 2.5f, Color::Rgb255(40, 44, 56));
    p.Stroke(shackle, thick,
             Paint::Linear({w * 0.2f, 0}, {w * 0.8f, 0},
                           {{0, Color::Rgb255(150, 156, 170)},
                            {0.35f, Color::Rgb255(240, 244, 250)},
                            {1, Color::Rgb255(110, 116, 130)}}));
    const Path block = shapes::RoundedRect(body, w * 0.12f);
    p.Shadow(block, {0, 2}, 2, Color{0, 0, 0, 0.5f});
    // The whole block is dark gold first; the lighter face, inset by 1.5 pixels, leaves it as an
    // edge.
    p.Fill(block, pal::kGoldDark);
    const Path face = shapes::Inset(body, 1.5f, w * 0.12f);
    p.FillVertical(face, body, pal::GoldRamp());
    p.Gloss(face, body, 0.4f);
    const Vec2 hole{w / 2, body.y + body.height * 0.42f};
    Path keyhole = shapes::Circle(hole, w * 0.08f);
    // The slot starts at the centre of the round hole, so the two overlap without a gap, and it
    // widens from 0.07 w to 0.12 w at the bottom.
    keyhole.AddPolygon(std::vector<Vec2>{{hole.x - w * 0.035f, hole.y},
                                         {hole.x + w * 0.035f, hole.y},
                                         {hole.x + w * 0.06f, hole.y + body.height * 0.36f},
                                         {hole.x - w * 0.06f, hole.y + body.height * 0.36f}});
    p.Fill(keyhole, Color::Rgb255(60, 30, 0));
    return p.Take();
}

eng::Bitmap GameTile(int width, int height) {
    Painter p(width, height);
    // The box leaves 3 pixels at the sides, 2 above and 6 below, where the shadow is dropped by 3
    // and softened.
    const Rect box{3, 2, Px(width) - 6, Px(height) - 8};
    // The corner radius is in pixels and does not grow with the tile, unlike the proportions of
    // the coin or the lock.
    const float radius = 20;
    p.GoldPlate(box, radius, {0, 3}, 3, 0.55f);
    const Path face = shapes::Inset(box, 3.5f, radius);
    p.FillVertical(
        face, box,
        {{0, Color::Rgb255(120, 70, 220)}, {0.5f, Color::Rgb255(74, 36, 168)}, {1, Color::Rgb255(36, 14, 96)}});
    p.InnerShade(face, 4, Color{0, 0, 0, 0.35f});
    p.Gloss(face, box, 0.3f);
    return p.Take();
}

}  // namespace art::lobby_art
