/*
 * Exercises how text becomes glyph bitmaps: UTF-8 bytes are decoded to code points, a shelf packer
 * hands out places, and a Font rasterizes glyphs into an atlas texture that grows or, at its
 * largest, starts over. The font checks read atlas pixels back, or compare the texture's version
 * in TextureStore before and after a step to see whether anything was redrawn. The log is shared,
 * so it is drained before a step whose lines are counted. The last test installs its own asset
 * source and watches what is loaded through it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/TestFonts.h"
#include "engine/render/Fonts.h"
#include "engine/render/ShelfPacker.h"
#include "engine/render/Utf8.h"
#include "engine/services/Log.h"

using namespace eng;
using ::testing::HasSubstr;

namespace {

constexpr char32_t kBad = kReplacementCharacter;

struct Utf8Case {
    const char* bytes;
    std::u32string codepoints;
};

// Decoding resumes at the very next byte after a bad one, so a broken sequence gives one
// replacement per byte and swallows no text after it: E2 99 followed by 'A' gives two replacements
// and the 'A'.
TEST(RenderUtf8Test, DecodesValidTextAndReplacesEachMalformedByte) {
    // Some literals are split because a hex escape takes in the hex digits that follow it; in one
    // piece, \x80A would be read as a single escape that includes the A.
    const Utf8Case cases[] = {
        {"Ab", U"Ab"},
        {"\u2660\u2665\u2666\u2663", {0x2660, 0x2665, 0x2666, 0x2663}},
        {"\xC3\xA9t\xC3\xA9", {0xE9, 't', 0xE9}},
        {"\xF0\x9F\x82\xA1", {0x1F0A1}},
        {"\x80" "A", {kBad, 'A'}},                           // stray continuation byte
        {"\xE2\x99", {kBad, kBad}},                          // cut short at the end
        {"\xE2\x99" "A", {kBad, kBad, 'A'}},                 // cut short before more text
        {"\xC0\xAF", {kBad, kBad}},                          // overlong '/'
        {"\xED\xA0\x80", {kBad, kBad, kBad}},                // a UTF-16 surrogate
        {"\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},      // beyond U+10FFFF
        {"\xFF" "ok", {kBad, 'o', 'k'}},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.codepoints) << c.bytes;
}

struct Placed {
    int x, y, w, h;
    // Edges are half-open, so rectangles that merely touch do not overlap: x 0 with width 5 and x
    // 5 give 5 < 5, which is false.
    bool Overlaps(const Placed& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

TEST(RenderShelfPackerTest, PlacesWithoutOverlapInsideTheAreaUntilFull) {
    ShelfPacker packer(64, 64);
    std::vector<Placed> placed;
    // Ends at the packer's first refusal. Widths run over 5 to 15 and heights over 6 to 14, and
    // since each piece takes at least 30 of the 4096 pixels, a packer that never overlaps must
    // refuse before long.
    for (int i = 0;; ++i) {
        const int w = 5 + (i * 7) % 11, h = 6 + (i * 5) % 9;
        auto at = packer.Insert(w, h);
        if (!at) break;
        placed.push_back({at->x, at->y, w, h});
    }
    // Without this, a packer that refused at once would pass the loop below with nothing to check.
    ASSERT_GT(placed.size(), 10u);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_GE(placed[i].x, 0);
        EXPECT_GE(placed[i].y, 0);
        EXPECT_LE(placed[i].x + placed[i].w, 64);
        EXPECT_LE(placed[i].y + placed[i].h, 64);
        for (std::size_t j = i + 1; j < placed.size(); ++j) EXPECT_FALSE(placed[i].Overlaps(placed[j])) << i << " " << j;
    }
    EXPECT_FALSE(packer.Insert(65, 1));
}

TEST(RenderShelfPackerTest, GrowingMakesRoomWithoutMovingAnything) {
    ShelfPacker packer(32, 32);
    const auto first = packer.Insert(20, 20);
    ASSERT_TRUE(first);
    EXPECT_FALSE(packer.Insert(20, 20));
    packer.Grow(64, 64);
    const auto second = packer.Insert(20, 20);
    ASSERT_TRUE(second);
    // A Grow that forgot what was already placed could hand out the first square's pixels again.
    EXPECT_FALSE((Placed{first->x, first->y, 20, 20}.Overlaps({second->x, second->y, 20, 20})));
}

// The alpha of a glyph's atlas pixels, to see that they survive atlas changes.
std::vector<std::uint8_t> GlyphPixels(const Font& font, const Glyph& g) {
    std::vector<std::uint8_t> alpha;
    const Bitmap* atlas = font.atlasBitmap();
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) alpha.push_back(atlas->at(g.atlasX + x, g.atlasY + y)[3]);
    return alpha;
}

bool AnyInk(const std::vector<std::uint8_t>& alpha) {
    for (auto a : alpha)
        if (a > 128) return true;
    return false;
}

class RenderFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(font.Load(test_fonts::Read(eng::FontStyle::Regular)));
        Log::Drain();
    }
    Font font;
};

TEST_F(RenderFontTest, DifferentGlyphsAndSizesGetTheirOwnInkedSlots) {
    const Glyph a = font.GetCodepointGlyph(U'A', 32), b = font.GetCodepointGlyph(U'B', 32);
    const Glyph bigA = font.GetCodepointGlyph(U'A', 48);
    for (const Glyph& g : {a, b, bigA}) {
        ASSERT_TRUE(g.hasBitmap());
        EXPECT_TRUE(AnyInk(GlyphPixels(font, g)));
    }
    // Two slots may share a row or a column, so it takes both coordinates being equal for them to
    // be the same.
    EXPECT_FALSE(a.atlasX == b.atlasX && a.atlasY == b.atlasY);
    EXPECT_FALSE(a.atlasX == bigA.atlasX && a.atlasY == bigA.atlasY);
    EXPECT_GT(bigA.height, a.height);
    EXPECT_LT(a.top, 0);  // a capital rises above the baseline
}

TEST_F(RenderFontTest, AGlyphAskedForAgainComesFromTheCache) {
    const Glyph first = font.GetCodepointGlyph(U'Q', 30);
    const auto version = TextureStore::Get().Version(font.atlasTexture());
    const Glyph again = font.GetCodepointGlyph(U'Q', 30);
    EXPECT_EQ(again.atlasX, first.atlasX);
    EXPECT_EQ(again.atlasY, first.atlasY);
    EXPECT_EQ(TextureStore::Get().Version(font.atlasTexture()), version);
}

TEST_F(RenderFontTest, CardSuitsAreRealGlyphs) {
    std::vector<int> indices;
    for (char32_t suit : DecodeUtf8("\u2660\u2665\u2666\u2663")) {
        indices.push_back(font.GlyphIndex(suit));
        // Index 0 is a font's missing-glyph entry, which may have a visible shape, so ink alone
        // would not prove that the suit exists.
        EXPECT_NE(indices.back(), 0);
        EXPECT_TRUE(AnyInk(GlyphPixels(font, font.GetCodepointGlyph(suit, 40))));
    }
    std::sort(indices.begin(), indices.end());
    // Sorting puts equal indices side by side; unique then returns the end only if there were
    // none, so no two suits share a glyph.
    EXPECT_EQ(std::unique(indices.begin(), indices.end()), indices.end());
}

TEST_F(RenderFontTest, KerningPullsAVTogether) {
    const int a = font.GlyphIndex(U'A'), v = font.GlyphIndex(U'V');
    EXPECT_LT(font.Kerning(a, v, 40), -0.5f);
    EXPECT_EQ(font.Kerning(font.GlyphIndex(U'x'), font.GlyphIndex(U'x'), 40), 0);
}

TEST_F(RenderFontTest, BakingFillsTheCacheSoDrawingLaterChangesNothing) {
    font.Bake(Font::kCommonCharacters, 24);
    const auto version = TextureStore::Get().Version(font.atlasTexture());
    for (char32_t c : DecodeUtf8("Jacks or Better \u2665 1,000")) font.GetCodepointGlyph(c, 24);
    EXPECT_EQ(TextureStore::Get().Version(font.atlasTexture()), version);
}

TEST(RenderGlyphAtlasTest, GrowingKeepsEveryEarlierGlyphInPlace) {
    // Starts 64 pixels wide with room to grow, unlike the two-argument form below, whose second 64
    // caps it.
    Font font(64);
    ASSERT_TRUE(font.Load(test_fonts::Read(eng::FontStyle::Regular)));
    const TextureId texture = font.atlasTexture();
    const Glyph early = font.GetCodepointGlyph(U'A', 40);
    const auto pixels = GlyphPixels(font, early);
    const auto generation = font.atlasGeneration();

    font.Bake("BCDEFGHIJKLMNOPQRSTUVWXYZ", 40);

    EXPECT_GT(font.atlasWidth(), 64);
    EXPECT_EQ(font.atlasBitmap()->width, font.atlasWidth());
    EXPECT_EQ(font.atlasTexture(), texture);
    // The texture id stays, so holders of it keep working, while the generation tells them that
    // coordinates taken as shares of the old size are out of date.
    EXPECT_GT(font.atlasGeneration(), generation);
    const Glyph again = font.GetCodepointGlyph(U'A', 40);
    EXPECT_EQ(again.atlasX, early.atlasX);
    EXPECT_EQ(again.atlasY, early.atlasY);
    EXPECT_EQ(GlyphPixels(font, again), pixels);
}

TEST(RenderGlyphAtlasTest, AFullAtlasAtItsLargestSizeStartsOverAndStillServesGlyphs) {
    Font font(64, 64);
    ASSERT_TRUE(font.Load(test_fonts::Read(eng::FontStyle::Regular)));
    const auto resets = font.atlasResets();
    font.Bake("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 30);
    EXPECT_GT(font.atlasResets(), resets);
    EXPECT_EQ(font.atlasWidth(), 64);
    const Glyph z = font.GetCodepointGlyph(U'Z', 30);
    EXPECT_TRUE(AnyInk(GlyphPixels(font, z)));
}

TEST(RenderFontLoadTest, AMissingOrBrokenFileLogsAnErrorAndDrawsNothing) {
    const std::string junk = "definitely not a font";
    // One font has no bytes at all and the other has bytes that are no font; both have to fail the
    // same way.
    const AssetBytes files[] = {{"/nonexistent/NoSuchFont.ttf", {}}, {"junk.ttf", {junk.begin(), junk.end()}}};
    for (const AssetBytes& file : files) {
        Log::Drain();
        Font font;
        EXPECT_FALSE(font.Load(file));
        const auto lines = Log::Drain();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, Log::Level::Error);
        EXPECT_THAT(lines[0].text, HasSubstr(file.origin));
        EXPECT_FALSE(font.loaded());
        EXPECT_FALSE(font.GetCodepointGlyph(U'A', 32).hasBitmap());
        EXPECT_EQ(font.Advance(font.GlyphIndex(U'A'), 32), 0);
    }
}

// Serves the system's fonts, less any it is told to miss, and notes what it is asked for.
class CountingFontSource final : public IAssetSource {
public:
    AssetBytes ReadFont(FontStyle style) const override {
        // Noted before the check for a missing style, so a failed read still counts as a request.
        asked.push_back(style);
        // An empty optional equals no style, so by default nothing is missing.
        return style == missing ? AssetBytes{"missing.ttf", {}} : test_fonts::Read(style);
    }
    std::string FilePath(const std::string& relative) const override { return relative; }

    std::optional<FontStyle> missing;
    mutable std::vector<FontStyle> asked;
};

TEST(RenderFontsTest, LoadReadsBothStylesFromTheAssetSourceInPlaceAndSurvivesAMissingOne) {
    Runtime runtime;  // the source is installed in this run only
    auto source = std::make_shared<CountingFontSource>();
    Assets::Install(source);
    // References taken before loading, to show later that Load refills the same Font objects and
    // that callers may hold on to them.
    Font& regular = Fonts::Regular();
    Font& bold = Fonts::Get(FontStyle::Bold);
    Log::Drain();
    source->missing = FontStyle::Regular;
    Fonts::Load();
    EXPECT_THAT(source->asked, ::testing::ElementsAre(FontStyle::Regular, FontStyle::Bold));
    EXPECT_FALSE(regular.loaded());
    EXPECT_TRUE(bold.loaded());
    EXPECT_EQ(Log::Drain().size(), 1u);

    source->missing.reset();
    Fonts::Load();
    EXPECT_EQ(&Fonts::Regular(), &regular);
    EXPECT_EQ(&Fonts::Bold(), &bold);
    EXPECT_TRUE(regular.loaded());
    // Bold strokes are wider: the same letter at the same size advances further.
    EXPECT_GT(bold.Advance(bold.GlyphIndex(U'W'), 40), regular.Advance(regular.GlyphIndex(U'W'), 40));
}

}  // namespace
