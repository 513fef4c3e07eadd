/*
 * Checks how a string, a style and a box become placed glyph quads and metrics. LayoutText draws
 * the glyphs it needs into the font's atlas and returns quads with texture coordinates, while
 * MeasureText gives the same metrics and leaves the atlas alone. The coordinates are shares of the
 * atlas size, so a layout goes out of date once the atlas grows, which IsCurrent reports. Many
 * expected values come from a second layout or from the font's own metrics, so they do not depend
 * on exact glyph shapes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>
#include <string>

#include "engine/TestFonts.h"
#include "engine/render/Fonts.h"
#include "engine/render/TextLayout.h"

using namespace eng;

namespace {

constexpr float kUnbounded = std::numeric_limits<float>::infinity();

// The line each quad sits on (top-aligned text, one line height apart).
int LineOf(const GlyphQuad& q, const Font& font, int pixelSize) {
    return static_cast<int>(q.rect.center().y / font.Metrics(pixelSize).lineHeight());
}

class RenderTextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(font.Load(test_fonts::Read(eng::FontStyle::Regular))); }
    TextStyle Style(float size = 20) const {
        TextStyle s;
        s.size = size;
        return s;
    }
    Font font;
};

struct AlignCase {
    HAlign h;
    VAlign v;
    float xShare, yShare;  // of the free room in the box
};

TEST_F(RenderTextLayoutTest, AlignmentShiftsTheBlockByItsShareOfTheFreeRoom) {
    const Vec2 box{300, 200};
    const TextStyle topLeft = Style();
    const auto reference = LayoutText(font, "Hand\nPays", topLeft, box);
    // What is left of the box around the text block: a block of 40 by 50 would leave 260 by 150,
    // so Center moves it by 130 and Bottom by 150.
    const Vec2 room = box - reference.metrics.size;
    const AlignCase cases[] = {
        {HAlign::Center, VAlign::Top, 0.5f, 0},   {HAlign::Right, VAlign::Top, 1, 0},
        {HAlign::Left, VAlign::Middle, 0, 0.5f},  {HAlign::Center, VAlign::Middle, 0.5f, 0.5f},
        {HAlign::Right, VAlign::Bottom, 1, 1},    {HAlign::Left, VAlign::Bottom, 0, 1},
    };
    for (const auto& c : cases) {
        TextStyle style = topLeft;
        style.hAlign = c.h;
        style.vAlign = c.v;
        const auto moved = LayoutText(font, "Hand\nPays", style, box);
        ASSERT_EQ(moved.quads.size(), reference.quads.size());
        // "Hand" is the wider line, so its letters move by exactly the block's share.
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(moved.quads[i].rect.x - reference.quads[i].rect.x, room.x * c.xShare, 1.0f) << i;
            EXPECT_NEAR(moved.quads[i].rect.y - reference.quads[i].rect.y, room.y * c.yShare, 1.0f) << i;
        }
    }
}

TEST_F(RenderTextLayoutTest, CentredLinesAreEachCentredOnTheBox) {
    TextStyle style = Style();
    style.hAlign = HAlign::Center;
    const auto r = LayoutText(font, "WWWWWW\nii", style, {300, 100});
    ASSERT_EQ(r.quads.size(), 8u);
    EXPECT_NEAR((r.quads[0].rect.x + r.quads[5].rect.xMax()) / 2, 150, 2);
    EXPECT_NEAR((r.quads[6].rect.x + r.quads[7].rect.xMax()) / 2, 150, 2);
}

TEST_F(RenderTextLayoutTest, WrapBreaksBetweenWordsAndInsideWordsTooLongForTheBox) {
    TextStyle style = Style();
    style.wrap = true;
    // One unit more than "one two" needs, so that pair fits on a line and a third word does not.
    const float width = MeasureText(font, "one two", style, {kUnbounded, kUnbounded}).size.x + 1;

    const auto words = LayoutText(font, "one two one two one", style, {width, kUnbounded});
    EXPECT_EQ(words.metrics.lineCount, 3);
    EXPECT_LE(words.metrics.size.x, width);
    // "one two" / "one two" / "one": every line starts with its word at the left
    // edge, not with the space it broke at.
    std::map<int, std::vector<GlyphQuad>> lines;
    for (const auto& q : words.quads) lines[LineOf(q, font, 20)].push_back(q);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].size(), 6u);
    EXPECT_EQ(lines[2].size(), 3u);
    for (const auto& [line, quads] : lines) EXPECT_NEAR(quads.front().rect.x, words.quads.front().rect.x, 1.0f) << line;

    const auto longWord = LayoutText(font, "mmmmmmmmmmmmmmmm", style, {60, kUnbounded});
    EXPECT_GT(longWord.metrics.lineCount, 2);
    EXPECT_EQ(longWord.quads.size(), 16u);
    for (const auto& q : longWord.quads) EXPECT_LE(q.rect.xMax(), 60.5f);

    style.wrap = false;
    EXPECT_EQ(LayoutText(font, "one two one two one", style, {width, kUnbounded}).metrics.lineCount, 1);
}

TEST_F(RenderTextLayoutTest, NewlinesBreakAndLineSpacingSetsTheDistance) {
    TextStyle style = Style();
    const FontMetrics m = font.Metrics(20);
    for (float spacing : {1.0f, 1.5f}) {
        style.lineSpacing = spacing;
        const auto r = LayoutText(font, "a\na\n", style, {200, 200});
        // A newline at the end opens a third, empty line, which counts in the metrics though it
        // has no quads.
        EXPECT_EQ(r.metrics.lineCount, 3);
        ASSERT_EQ(r.quads.size(), 2u);
        EXPECT_NEAR(r.quads[1].rect.y - r.quads[0].rect.y, m.lineHeight() * spacing, 1.0f);
        // The first line adds ascent minus descent and each later line one spaced step, so nothing
        // is added after the last line: with a line height of 24 and spacing 1.5, the two steps
        // add 72.
        EXPECT_NEAR(r.metrics.size.y, m.ascent - m.descent + 2 * m.lineHeight() * spacing, 0.01f);
    }
}

TEST_F(RenderTextLayoutTest, MeasureMatchesLayoutWithoutTouchingTheAtlas) {
    TextStyle style = Style(26);
    style.wrap = true;
    const std::string text = "ROYAL FLUSH pays 4000 \u2660\u2665\u2666\u2663   ";
    const auto version = TextureStore::Get().Version(font.atlasTexture());
    // Measuring has to come before the layout, which draws new glyphs and so changes the texture's
    // version.
    const TextMetrics measured = MeasureText(font, text, style, {150, kUnbounded});
    EXPECT_EQ(TextureStore::Get().Version(font.atlasTexture()), version);
    const TextMetrics laid = LayoutText(font, text, style, {150, kUnbounded}).metrics;
    EXPECT_EQ(measured.size, laid.size);
    EXPECT_EQ(measured.lineCount, laid.lineCount);
    // Trailing spaces take no width.
    EXPECT_EQ(MeasureText(font, "abc   ", style, {kUnbounded, kUnbounded}).size.x,
              MeasureText(font, "abc", style, {kUnbounded, kUnbounded}).size.x);
}

TEST_F(RenderTextLayoutTest, KerningNarrowsTheMeasuredPair) {
    const TextStyle style = Style(40);
    const float av = MeasureText(font, "AV", style, {kUnbounded, kUnbounded}).size.x;
    const float apart = font.Advance(font.GlyphIndex(U'A'), 40) + font.Advance(font.GlyphIndex(U'V'), 40);
    EXPECT_LT(av, apart - 0.5f);

    // And the V is drawn where the kerned pen put it.
    const auto r = LayoutText(font, "AV", style, {kUnbounded, kUnbounded});
    ASSERT_EQ(r.quads.size(), 2u);
    const Glyph a = font.GetCodepointGlyph(U'A', 40), v = font.GetCodepointGlyph(U'V', 40);
    // A quad starts at the pen plus the glyph's left offset; taking that off gives the pen
    // positions, whose distance must be less than A's plain advance.
    EXPECT_LT((r.quads[1].rect.x - v.left) - (r.quads[0].rect.x - a.left), a.advance - 0.5f);
}

TEST_F(RenderTextLayoutTest, BestFitShrinksUntilTheTextFitsButNotBelowTheMinimum) {
    TextStyle style = Style(40);
    style.bestFit = true;
    style.wrap = true;
    style.minSize = 10;
    const std::string text = "Double Double Bonus Poker";

    const auto fitted = LayoutText(font, text, style, {120, 60});
    EXPECT_LT(fitted.metrics.fontSize, 40);
    EXPECT_GE(fitted.metrics.fontSize, 10);
    EXPECT_LE(fitted.metrics.size.x, 120);
    EXPECT_LE(fitted.metrics.size.y, 60);
    // One size larger would not have fitted.
    TextStyle larger = style;
    // Best fit is off so that this exact size is measured; its being too tall shows that the
    // search did not stop short of the largest fitting size.
    larger.bestFit = false;
    larger.size = fitted.metrics.fontSize + 1;
    EXPECT_GT(MeasureText(font, text, larger, {120, 60}).size.y, 60);

    style.wrap = false;  // one line: only shrinking makes it narrow enough
    const auto oneLine = LayoutText(font, "Bonus Poker Deluxe", style, {120, 60});
    EXPECT_EQ(oneLine.metrics.lineCount, 1);
    EXPECT_LE(oneLine.metrics.size.x, 120);
    EXPECT_GT(oneLine.metrics.size.x, 110);

    // The style's size is the upper limit, so short text is not enlarged to fill the box. In the
    // next check the minimum wins, and the text overflows instead.
    EXPECT_EQ(LayoutText(font, "Hi", style, {120, 60}).metrics.fontSize, 40);
    EXPECT_EQ(LayoutText(font, text, style, {20, 5}).metrics.fontSize, 10);
}

TEST_F(RenderTextLayoutTest, PixelsPerUnitRasterizesLargerButLaysOutInUnits) {
    TextStyle units = Style(20);
    // 20 units at 2 pixels per unit ask the atlas for 40-pixel glyphs, the same ones the direct
    // layout uses, so the coordinates match while the rects are half as large.
    units.pixelsPerUnit = 2;
    TextStyle pixels = Style(40);
    const auto scaled = LayoutText(font, "Bet 25", units, {150, 50});
    const auto direct = LayoutText(font, "Bet 25", pixels, {300, 100});
    ASSERT_EQ(scaled.quads.size(), direct.quads.size());
    for (std::size_t i = 0; i < scaled.quads.size(); ++i) {
        EXPECT_FLOAT_EQ(scaled.quads[i].rect.x * 2, direct.quads[i].rect.x);
        EXPECT_FLOAT_EQ(scaled.quads[i].rect.width * 2, direct.quads[i].rect.width);
        EXPECT_EQ(scaled.quads[i].uv, direct.quads[i].uv);
    }
    EXPECT_FLOAT_EQ(scaled.metrics.fontSize, 20);
}

TEST_F(RenderTextLayoutTest, QuadUvsPointAtTheGlyphInTheAtlas) {
    const auto r = LayoutText(font, "K", Style(33), {100, 100});
    ASSERT_EQ(r.quads.size(), 1u);
    const Glyph k = font.GetCodepointGlyph(U'K', 33);
    const GlyphQuad& q = r.quads[0];
    // Coordinates are shares of the atlas, and the atlas size is read after the layout because
    // laying out may have grown it.
    EXPECT_FLOAT_EQ(q.uv.x * font.atlasWidth(), k.atlasX);
    EXPECT_FLOAT_EQ(q.uv.y * font.atlasHeight(), k.atlasY);
    EXPECT_FLOAT_EQ(q.uv.width * font.atlasWidth(), k.width);
    EXPECT_FLOAT_EQ(q.rect.height, k.height);
    EXPECT_EQ(r.texture, font.atlasTexture());
    EXPECT_TRUE(r.IsCurrent(font));
}

TEST(RenderTextLayoutAtlasTest, ALayoutGoesStaleWhenTheAtlasGrowsAndSurvivesARestartMidway) {
    Font font(64, 64);
    ASSERT_TRUE(font.Load(test_fonts::Read(eng::FontStyle::Regular)));
    TextStyle style;
    style.size = 20;
    font.Bake("abcdefghijklmn", 20);
    const auto r = LayoutText(font, "WXYZ", style, {kUnbounded, kUnbounded});  // fills the atlas on the way
    ASSERT_EQ(r.quads.size(), 4u);
    const std::u32string letters = U"WXYZ";
    // A restart between two letters drops those already placed, so a quad made before it would
    // point at old pixels; all four must match the final places. Multiplying by 64 works because
    // this atlas is capped at that size.
    for (std::size_t i = 0; i < 4; ++i) {
        const Glyph g = font.GetCodepointGlyph(letters[i], 20);
        EXPECT_FLOAT_EQ(r.quads[i].uv.x * 64, g.atlasX) << i;
        EXPECT_FLOAT_EQ(r.quads[i].uv.y * 64, g.atlasY) << i;
    }
    EXPECT_TRUE(r.IsCurrent(font));

    Font growing(64);
    ASSERT_TRUE(growing.Load(test_fonts::Read(eng::FontStyle::Regular)));
    // The quads stay as they were made, so the atlas growing underneath them during Bake has to
    // show up as stale.
    const auto early = LayoutText(growing, "A", style, {100, 100});
    growing.Bake(Font::kCommonCharacters, 20);
    EXPECT_FALSE(early.IsCurrent(growing));
}

TEST_F(RenderTextLayoutTest, EmptyTextHasNoLinesAndNoQuads) {
    const auto r = LayoutText(font, "", Style(), {100, 100});
    EXPECT_TRUE(r.quads.empty());
    EXPECT_EQ(r.metrics.lineCount, 0);
    EXPECT_EQ(r.metrics.size, Vec2(0, 0));
    EXPECT_TRUE(LayoutText(font, "   ", Style(), {100, 100}).quads.empty());
}

TEST(RenderGlyphQuadTest, CornersFollowTheDrawListOrderInBothAxes) {
    const GlyphQuad q{{2, 3, 4, 5}, {0.25f, 0.5f, 0.125f, 0.25f}};
    Vec2 corners[4], uvs[4];
    // The rect's offset is applied to the origin: 100 + 3 = 103 when y points down, 100 - 3 = 97
    // when it points up. The corner order is top-left, top-right, bottom-right, bottom-left in
    // both.
    q.Corners({10, 100}, YAxis::Down, corners, uvs);
    EXPECT_EQ(corners[0], Vec2(12, 103));
    EXPECT_EQ(corners[2], Vec2(16, 108));
    q.Corners({10, 100}, YAxis::Up, corners, uvs);
    EXPECT_EQ(corners[0], Vec2(12, 97));   // top-left stays the visual top
    EXPECT_EQ(corners[1], Vec2(16, 97));
    EXPECT_EQ(corners[2], Vec2(16, 92));
    EXPECT_EQ(corners[3], Vec2(12, 92));
    // Texture coordinates are not mirrored for an upward axis, so the glyph is not drawn upside
    // down.
    EXPECT_EQ(uvs[0], Vec2(0.25f, 0.5f));
    EXPECT_EQ(uvs[2], Vec2(0.375f, 0.75f));
}

TEST(RenderTextLayoutUnloadedTest, AFontThatFailedToLoadLaysOutNothing) {
    Font font;
    TextStyle style;
    // Best fit is on so that the search for a size also has to end without a font to measure.
    style.bestFit = true;
    const auto r = LayoutText(font, "Deal", style, {100, 40});
    EXPECT_TRUE(r.quads.empty());
    EXPECT_EQ(r.metrics.size, Vec2(0, 0));
}

}  // namespace
