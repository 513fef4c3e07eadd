/*
 * Breaks text into lines, picks a pixel size and places glyphs as textured quads. Both entry
 * points decode the text into characters and let Fit choose a Typeset, so measured sizes agree
 * with the layout; LayoutText then also fetches the glyphs, which can change the font's atlas.
 * Work is done in whole pixel sizes and results are divided by the scale at the end, giving back
 * the caller's units.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Utf8.h"

namespace eng {
namespace {
constexpr float kFitSlack = 0.01f;  // pixels: rounding noise must not reject a fit

struct Char {
    char32_t codepoint;
    int glyph;
};

bool IsSpace(const Char& c) { return c.codepoint == U' '; }

std::vector<Char> Characters(const Font& font, std::string_view utf8) {
    std::vector<Char> chars;
    for (char32_t cp : DecodeUtf8(utf8)) {
        if (cp == U'\t') cp = U' ';
        // Other control characters vanish, so a carriage return followed by a newline counts as
        // one break.
        if (cp < 0x20 && cp != U'\n') continue;
        // Newlines get glyph 0 merely as a filler, since line ranges stop before them and it is
        // never measured or drawn.
        chars.push_back({cp, cp == U'\n' ? 0 : font.GlyphIndex(cp)});
    }
    return chars;
}

// A half-open range of characters. The width leaves out trailing spaces, though the range may
// contain them.
struct Line {
    std::size_t begin, end;
    float width;
};

// Lines and block size at one pixel size; all lengths in pixels.
struct Typeset {
    int pixelSize = 1;
    FontMetrics metrics;
    float lineAdvance = 0;
    std::vector<Line> lines;
    float width = 0, height = 0;
};

class Typesetter {
public:
    Typesetter(const Font& font, const std::vector<Char>& chars) : font_(font), chars_(chars) {}

    Typeset Set(int pixelSize, float maxWidth, const TextStyle& style) const {
        Typeset t;
        t.pixelSize = pixelSize;
        t.metrics = font_.Metrics(pixelSize);
        t.lineAdvance = t.metrics.lineHeight() * style.lineSpacing;
        // With an infinite width nothing overflows, so unwrapped text breaks at newlines alone.
        t.lines = BreakLines(pixelSize, style.wrap ? maxWidth : std::numeric_limits<float>::infinity());
        for (const Line& line : t.lines) t.width = std::max(t.width, line.width);
        // The first line takes ascent minus descent and later ones add the line advance: ascent
        // 12, descent -4, advance 20 and three lines give 16 + 40 = 56.
        if (!t.lines.empty())
            t.height = t.metrics.ascent - t.metrics.descent + static_cast<float>(t.lines.size() - 1) * t.lineAdvance;
        return t;
    }

private:
    float Step(int previousGlyph, int glyph, int pixelSize) const {
        // A previous glyph of -1 marks the start of a line, where there is nothing to kern
        // against.
        const float kern = previousGlyph >= 0 ? font_.Kerning(previousGlyph, glyph, pixelSize) : 0;
        return kern + font_.Advance(glyph, pixelSize);
    }

    float RunWidth(std::size_t begin, std::size_t end, int pixelSize) const {
        while (end > begin && IsSpace(chars_[end - 1])) --end;
        // The trailing spaces were cut off above so that they do not shift centred or
        // right-aligned lines.
        float width = 0;
        int previous = -1;
        for (std::size_t i = begin; i < end; ++i) {
            width += Step(previous, chars_[i].glyph, pixelSize);
            previous = chars_[i].glyph;
        }
        return width;
    }

    // Where the line that starts at `begin` must end to stay within maxWidth
    // (at the newline or the text's end when it fits).
    std::size_t OverflowAt(std::size_t begin, int pixelSize, float maxWidth) const {
        float pen = 0;
        int previous = -1;
        std::size_t i = begin;
        for (; i < chars_.size() && chars_[i].codepoint != U'\n'; ++i) {
            const float step = Step(previous, chars_[i].glyph, pixelSize);
            // Spaces may hang over the edge and never cause a break. The first character is
            // accepted whatever its width, so a line always advances, even in a box narrower than
            // one glyph.
            if (!IsSpace(chars_[i]) && i > begin && pen + step > maxWidth + kFitSlack) break;
            pen += step;
            previous = chars_[i].glyph;
        }
        return i;
    }

    // The last space after some visible text in [begin, limit), or limit itself.
    std::size_t WrapPoint(std::size_t begin, std::size_t limit) const {
        // Leading spaces are no break points, as breaking there would leave an empty line. A word
        // too long for the line has none, so it is split at the limit.
        bool sawText = false;
        std::size_t point = limit;
        for (std::size_t i = begin; i < limit; ++i) {
            if (!IsSpace(chars_[i]))
                sawText = true;
            else if (sawText)
                point = i;
        }
        return point;
    }

    std::vector<Line> BreakLines(int pixelSize, float maxWidth) const {
        std::vector<Line> lines;
        if (chars_.empty()) return lines;
        for (std::size_t begin = 0;;) {
            const std::size_t limit = OverflowAt(begin, pixelSize, maxWidth);
            const bool explicitEnd = limit == chars_.size() || chars_[limit].codepoint == U'\n';
            // If "hello world" overflows at index 8, the line ends at the space, index 5, and the
            // next one begins at 6.
            const std::size_t end = explicitEnd ? limit : WrapPoint(begin, limit);
            lines.push_back({begin, end, RunWidth(begin, end, pixelSize)});
            // Tested after the line is stored, so text ending in a newline gets an empty last
            // line.
            if (limit == chars_.size()) return lines;
            begin = explicitEnd ? limit + 1 : end;
            if (!explicitEnd)
                while (IsSpace(chars_[begin])) ++begin;  // a wrap swallows the spaces it broke at
        }
    }

    const Font& font_;
    const std::vector<Char>& chars_;
};

int PixelSize(float size, float pixelsPerUnit) {
    return std::clamp(static_cast<int>(std::lround(size * pixelsPerUnit)), 1, Font::kMaxPixelSize);
}

float Scale(const TextStyle& style) { return style.pixelsPerUnit > 0 ? style.pixelsPerUnit : 1.0f; }

// The largest size that fits, found by bisection since text grows with its size.
// (Wrapping can break that rule a little; the result still fits, and one size up does not.)
Typeset Fit(const Typesetter& setter, const TextStyle& style, Vec2 boxPixels) {
    const float scale = Scale(style);
    const int largest = PixelSize(style.size, scale);
    Typeset best = setter.Set(largest, boxPixels.x, style);
    // Without bestFit the requested size is used even if the text overflows the box.
    if (!style.bestFit) return best;
    auto fits = [&](const Typeset& t) { return t.width <= boxPixels.x + kFitSlack && t.height <= boxPixels.y + kFitSlack; };
    if (fits(best)) return best;
    int tooBig = largest;
    // The minimum size is taken without a fit test, so it is the answer when nothing larger fits.
    // Capping it at the largest size keeps the search range in order.
    best = setter.Set(std::min(largest, PixelSize(style.minSize, scale)), boxPixels.x, style);
    // tooBig is a size known not to fit, and best moves up only to sizes that do. Between 10 and
    // 40 the first try is 25; if that fits, the next is 32. The loop ends when the two are
    // neighbours.
    while (tooBig - best.pixelSize > 1) {
        Typeset middle = setter.Set((best.pixelSize + tooBig) / 2, boxPixels.x, style);
        if (fits(middle))
            best = std::move(middle);
        else
            tooBig = middle.pixelSize;
    }
    return best;
}

TextMetrics ToMetrics(const Typeset& t, float scale) {
    return {{t.width / scale, t.height / scale}, static_cast<float>(t.pixelSize) / scale,
            static_cast<int>(t.lines.size())};
}

float Fraction(HAlign a) { return a == HAlign::Left ? 0.0f : a == HAlign::Center ? 0.5f : 1.0f; }
float Fraction(VAlign a) { return a == VAlign::Top ? 0.0f : a == VAlign::Middle ? 0.5f : 1.0f; }

// An unbounded box is as large as the text block.
Vec2 Room(Vec2 boxPixels, const Typeset& t) {
    return {std::isfinite(boxPixels.x) ? boxPixels.x : t.width, std::isfinite(boxPixels.y) ? boxPixels.y : t.height};
}

// Atlas positions stay in pixels here, because the atlas size needed for texture coordinates is
// read once placing is done.
struct PlacedGlyph {
    Rect pixels;  // box space, pixels
    int atlasX, atlasY;
};

std::vector<PlacedGlyph> Place(Font& font, const std::vector<Char>& chars, const Typeset& t, const TextStyle& style,
                               Vec2 boxPixels) {
    std::vector<PlacedGlyph> placed;
    const Vec2 room = Room(boxPixels, t);
    const float top = (room.y - t.height) * Fraction(style.vAlign);
    for (std::size_t l = 0; l < t.lines.size(); ++l) {
        const Line& line = t.lines[l];
        // Each baseline is rounded from the exact position, so rounding errors do not add up from
        // line to line.
        const float baseline = std::round(top + t.metrics.ascent + static_cast<float>(l) * t.lineAdvance);
        const float left = (room.x - line.width) * Fraction(style.hAlign);
        float pen = 0;
        int previous = -1;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Glyph glyph = font.GetGlyph(chars[i].glyph, t.pixelSize);
            if (previous >= 0) pen += font.Kerning(previous, glyph.index, t.pixelSize);
            // Glyphs without a bitmap produce no quad but still move the pen below.
            if (glyph.hasBitmap())
                placed.push_back({{std::round(left + pen) + static_cast<float>(glyph.left),
                                   baseline + static_cast<float>(glyph.top), static_cast<float>(glyph.width),
                                   static_cast<float>(glyph.height)},
                                  glyph.atlasX,
                                  glyph.atlasY});
            pen += glyph.advance;
            previous = glyph.index;
        }
    }
    return placed;
}
}  // namespace

void GlyphQuad::Corners(Vec2 boxTopLeft, YAxis axis, Vec2 corners[4], Vec2 uvs[4]) const {
    // Corners run top left, top right, bottom right, bottom left on either axis. With the box top
    // at 100, a quad at y 10 and 20 high spans 110 to 130 when y points down, and 90 to 70 when it
    // points up.
    const float down = axis == YAxis::Down ? 1.0f : -1.0f;
    const float top = boxTopLeft.y + rect.y * down, bottom = boxTopLeft.y + rect.yMax() * down;
    const float left = boxTopLeft.x + rect.x, right = boxTopLeft.x + rect.xMax();
    corners[0] = {left, top};
    corners[1] = {right, top};
    corners[2] = {right, bottom};
    corners[3] = {left, bottom};
    uvs[0] = {uv.x, uv.y};
    uvs[1] = {uv.xMax(), uv.y};
    uvs[2] = {uv.xMax(), uv.yMax()};
    uvs[3] = {uv.x, uv.yMax()};
}

TextMetrics MeasureText(const Font& font, std::string_view utf8, const TextStyle& style, Vec2 boxSize) {
    const auto chars = Characters(font, utf8);
    const float scale = Scale(style);
    return ToMetrics(Fit(Typesetter(font, chars), style, boxSize * scale), scale);
}

TextLayoutResult LayoutText(Font& font, std::string_view utf8, const TextStyle& style, Vec2 boxSize) {
    const auto chars = Characters(font, utf8);
    const float scale = Scale(style);
    const Vec2 boxPixels = boxSize * scale;
    const Typeset typeset = Fit(Typesetter(font, chars), style, boxPixels);
    // A glyph that restarts a full atlas moves the ones placed before it: place again.
    std::vector<PlacedGlyph> placed;
    // The reset count tells whether placing disturbed the atlas. Two attempts at most keep this
    // from looping on text that resets it each time.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto resets = font.atlasResets();
        placed = Place(font, chars, typeset, style, boxPixels);
        if (font.atlasResets() == resets) break;
    }
    TextLayoutResult result;
    result.metrics = ToMetrics(typeset, scale);
    // Texture, generation and size are read after placing, so that they describe the atlas the
    // glyphs ended up in.
    result.texture = font.atlasTexture();
    result.atlasGeneration = font.atlasGeneration();
    const float atlasW = static_cast<float>(font.atlasWidth()), atlasH = static_cast<float>(font.atlasHeight());
    for (const PlacedGlyph& g : placed)
        result.quads.push_back({{g.pixels.x / scale, g.pixels.y / scale, g.pixels.width / scale, g.pixels.height / scale},
                                {static_cast<float>(g.atlasX) / atlasW, static_cast<float>(g.atlasY) / atlasH,
                                 g.pixels.width / atlasW, g.pixels.height / atlasH}});
    return result;
}

}  // namespace eng
