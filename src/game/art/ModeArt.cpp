/*
 * Draws three pictures of poker hands: a fan of five cards, three stacked rows, and a ladder of
 * four bars with multipliers. Each function opens a Painter of the requested size, draws from back
 * to front and hands the bitmap over with Take. MiniCard draws the card faces in all three; the
 * fan reaches it through CardOnFan, which turns a finished card into place. Measurements are
 * mostly fractions of the width or height, so the pictures scale with the size asked for.
 */
#include "game/art/ModeArt.h"

#include <array>
#include <cmath>

#include "game/art/CardArt.h"
#include "game/art/Drawing.h"

namespace art::mode_art {
namespace {
// The rank is a borrowed pointer, here to string literals, which live as long as the program. The
// suit is passed on to SuitInk and shapes::Suit.
struct Pip {
    const char* rank;
    int suit;
};

// A thumbnail card: paper, rank in the corner, the suit large in the middle.
void MiniCard(Painter& p, Lettering& letters, const Rect& body, Pip pip) {
    const float radius = body.width * 0.1f;
    const Path shape = shapes::RoundedRect(body, radius);
    p.Shadow(shape, {0, body.height * 0.02f}, body.height * 0.03f, Color{0, 0, 0, 0.45f});
    p.FillVertical(shape, body, pal::kCardWhite, pal::kCardCream);
    p.Outline(body, 0.5f, radius, 1, pal::kCardEdge);
    const Color ink = SuitInk(pip.suit);
    LetterStyle style;
    style.size = body.height * 0.24f;
    // Two equal stops make the letter gradient a flat colour that matches the suit shapes.
    style.fill = {{0, ink}, {1, ink}};
    const Rect corner{body.x + body.width * 0.02f, body.y + body.height * 0.02f, body.width * 0.3f,
                      body.height * 0.24f};
    letters.Draw(p.bitmap(), pip.rank, corner, style);
    const float small = body.width * 0.2f;
    p.Fill(shapes::Suit(pip.suit, {corner.center().x - small / 2, corner.yMax(), small, small}), ink);
    const float large = body.width * 0.52f;
    // Set right of centre and below the middle to clear the corner. On a card 100 by 140 the large
    // suit spans x 30 to 82, while the small one under the rank ends at x 27.
    const Vec2 c{body.center().x + body.width * 0.06f, body.y + body.height * 0.58f};
    p.Fill(shapes::Suit(pip.suit, {c.x - large / 2, c.y - large / 2, large, large}), ink);
}

void CardOnFan(Painter& p, Lettering& letters, Pip pip, Vec2 pivot, float turnDegrees, Vec2 size) {
    const int margin = 4;
    // The card is drawn upright on a bitmap of its own, with a margin so that its shadow and soft
    // edges aren't cut off before it is turned.
    Painter card(static_cast<int>(size.x) + 2 * margin, static_cast<int>(size.y) + 2 * margin);
    MiniCard(card, letters, {Px(margin), Px(margin), size.x, size.y}, pip);
    // The card's bottom middle sits on the pivot's circle, turned about the pivot.
    const float reach = size.y * 1.45f;
    // The right-hand matrix acts first: it centres the card over the origin with its top edge
    // `reach` above it. For a card 60 high, the top lies 87 above the pivot and the bottom 27
    // above. The turn and the move to the pivot follow.
    const eng::Affine place = eng::Affine::Trs(pivot, turnDegrees, {1, 1}) *
                              eng::Affine{1, 0, 0, 1, -(size.x / 2 + margin), -(reach + margin)};
    CompositeTransformed(p.bitmap(), card.bitmap(), place);
}
}  // namespace

eng::Bitmap SingleHand(Lettering& letters, int width, int height) {
    Painter p(width, height);
    const float w = Px(width), h = Px(height);
    const Vec2 size{h * 0.42f, h * 0.6f};
    // The 1.45 matches the reach in CardOnFan, so the upright middle card has its top at 12% of
    // the height. With h = 100 the card is 60 high, the pivot lies at 12 + 87 = 99, and the top at
    // 99 - 87 = 12. Change both factors together.
    const Vec2 pivot{w / 2, h * 0.12f + size.y * 1.45f};
    p.Fill(Path().AddRect(p.bounds()),
           Paint::Radial({w / 2, h * 0.5f}, h * 0.5f, Color{1, 0.9f, 0.5f, 0.25f}, Color{1, 0.9f, 0.5f, 0}));
    const std::array<Pip, 5> royal{{{"10", 1}, {"J", 1}, {"Q", 1}, {"K", 1}, {"A", 1}}};
    // Turns run -26, -13, 0, 13 and 26 degrees, and each later card lies over the one before.
    for (int i = 0; i < 5; ++i)
        CardOnFan(p, letters, royal[static_cast<std::size_t>(i)], pivot, (static_cast<float>(i) - 2) * 13, size);
    // The stars come last so that the fan can't cover them.
    p.Fill(shapes::Star({w * 0.8f, h * 0.16f}, h * 0.07f, h * 0.015f, 4), Color{1, 1, 1, 0.95f});
    p.Fill(shapes::Star({w * 0.2f, h * 0.3f}, h * 0.045f, h * 0.01f, 4), Color{1, 1, 1, 0.85f});
    return p.Take();
}

eng::Bitmap MultiHand(Lettering& letters, int width, int height) {
    Painter p(width, height);
    const float w = Px(width), h = Px(height);
    const Vec2 size{w * 0.16f, w * 0.224f};
    // Cards stand 8% of their width apart. Rows lie closer together than a card is high unless the
    // picture is tall for its width, so front rows cover the feet of those behind.
    const float pitch = size.x * 1.08f, rowPitch = h * 0.23f;
    const float top = (h - 2 * rowPitch - size.y * 1.08f) / 2;
    // Back to front; the two held aces are the same in every hand.
    const std::array<std::array<Pip, 5>, 3> hands{{
        {{{"A", 0}, {"A", 1}, {"7", 2}, {"4", 3}, {"9", 0}}},
        {{{"A", 0}, {"A", 1}, {"K", 3}, {"A", 2}, {"2", 1}}},
        {{{"A", 0}, {"A", 1}, {"A", 3}, {"5", 0}, {"J", 2}}},
    }};
    for (int row = 0; row < 3; ++row) {
        // Rows further back shift right by 0.22 of a card each. At w = 200 the rows start at about
        // 29, 22 and 15, and the back row ends at 199.2, so a larger shift would run off the
        // picture.
        const float x0 = (w - pitch * 4 - size.x) / 2 + static_cast<float>(2 - row) * size.x * 0.22f;
        const float y0 = top + static_cast<float>(row) * rowPitch;
        // A layer per row lets the shade fall on that row's cards alone. Its own alpha is the
        // mask, so the gaps between cards stay clear. The shade's alpha is 0.3 for the back row,
        // 0.18 for the middle one, and the front row gets none.
        Painter layer(width, height);
        for (int i = 0; i < 5; ++i)
            MiniCard(layer, letters, {x0 + pitch * static_cast<float>(i), y0, size.x, size.y},
                     hands[static_cast<std::size_t>(row)][static_cast<std::size_t>(i)]);
        // Hands further back lie in shade.
        if (row < 2)
            PaintThrough(layer.bitmap(), Mask::OfAlpha(layer.bitmap()),
                         Paint::Solid(Color{0.05f, 0.08f, 0.2f, 0.3f - 0.12f * static_cast<float>(row)}));
        p.Draw(layer.bitmap());
    }
    // HELD tags over the two aces of the front hand.
    const float y = top + 2 * rowPitch + size.y * 0.86f;
    // The front row's start, without the sideways shift; it must agree with x0 in the loop above
    // or the tags slide off their cards.
    const float x0 = (w - pitch * 4 - size.x) / 2;
    for (int i = 0; i < 2; ++i) {
        // Starting at 86% of the card's height and 20% high, a tag hangs 6% below the card's foot.
        const Rect tag{x0 + pitch * static_cast<float>(i) + size.x * 0.05f, y, size.x * 0.9f, size.y * 0.2f};
        p.Fill(shapes::RoundedRect(tag, tag.height / 2),
               Paint::Linear({0, tag.y}, {0, tag.yMax()}, pal::kGoldLight, pal::kGoldDeep));
        LetterStyle style;
        style.size = tag.height * 0.8f;
        style.fill = {{0, Color::Rgb255(150, 10, 20)}, {1, Color::Rgb255(150, 10, 20)}};
        letters.Draw(p.bitmap(), "HELD", tag, style);
    }
    return p.Take();
}

eng::Bitmap MultiStrike(Lettering& letters, int width, int height) {
    Painter p(width, height);
    const float w = Px(width), h = Px(height);
    const float step = h / 4.0f;
    const std::array<const char*, 4> pays{"1X", "2X", "4X", "8X"};
    const std::array<Pip, 5> bottom{{{"K", 0}, {"K", 1}, {"K", 3}, {"8", 2}, {"3", 0}}};
    // The same height as cardH in the loop, known early so that the card back is made once and
    // reused on three levels. A change to the bar or card proportions has to be made in both
    // places.
    const float cardHeight = step * 0.84f * 0.8f;
    const eng::Bitmap back = card_art::Back(static_cast<int>(cardHeight * 0.7f), static_cast<int>(cardHeight));
    for (int level = 0; level < 4; ++level) {
        const float indent = static_cast<float>(level) * w * 0.06f;
        // Level 0 is the bottom bar. With h = 200 a step is 50, so level 0 starts at y = 154 and
        // level 3 at y = 4, each 42 high. The indent is added to x and taken from the width, so
        // the right ends stay in line at 98% of the width.
        const Rect bar{w * 0.02f + indent, h - step * static_cast<float>(level + 1) + step * 0.08f, w * 0.96f - indent,
                       step * 0.84f};
        const Path plate = shapes::RoundedRect(bar, bar.height * 0.22f);
        p.Shadow(plate, {0, 2}, 2, Color{0, 0, 0, 0.5f});
        // Runs from 0 at the bottom to 1 at the top, blending plate and rim colours from level to
        // level.
        const float glow = static_cast<float>(level) / 3.0f;
        p.FillVertical(plate, bar, Color::Lerp(Color::Rgb255(40, 70, 150), Color::Rgb255(150, 40, 160), glow),
                       Color::Lerp(Color::Rgb255(14, 24, 70), Color::Rgb255(70, 10, 80), glow));
        p.Outline(bar, 1, bar.height * 0.22f, 2, Color::Lerp(pal::kGoldDeep, pal::kGoldLight, glow));
        // The multiplier on a gold disc at the left.
        const Vec2 c{bar.x + bar.height * 0.55f, bar.center().y};
        const float r = bar.height * 0.42f;
        p.Fill(shapes::Circle(c, r), Paint::Linear({0, c.y - r}, {0, c.y + r}, pal::kGoldLight, pal::kGoldDeep));
        LetterStyle style;
        style.size = r * 1.05f;
        style.fill = {{0, Color::Rgb255(120, 20, 0)}, {1, Color::Rgb255(70, 10, 0)}};
        letters.Draw(p.bitmap(), pays[static_cast<std::size_t>(level)], {c.x - r, c.y - r, 2 * r, 2 * r}, style);
        // Five small cards: faces on the level in play, backs above it.
        const float cardH = bar.height * 0.8f, cardW = cardH * 0.7f;
        const float left = c.x + r * 1.5f;
        // Five cards have four gaps, and the last card ends 0.15 of a bar height before the bar's
        // right end. At 300 by 200 the pitch is about 52 on level 0 and 39 on level 3, because the
        // indent narrows the row.
        const float pitch = (bar.xMax() - left - bar.height * 0.15f - cardW) / 4.0f;
        for (int i = 0; i < 5; ++i) {
            const Rect card{left + pitch * static_cast<float>(i), bar.center().y - cardH / 2, cardW, cardH};
            if (level == 0)
                MiniCard(p, letters, card, bottom[static_cast<std::size_t>(i)]);
            else
                p.Draw(back, static_cast<int>(card.x), static_cast<int>(card.y));
        }
    }
    return p.Take();
}

}  // namespace art::mode_art
