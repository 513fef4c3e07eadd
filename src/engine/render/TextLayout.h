#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Font.h"

namespace eng {

// Text set in a box.
//
// Units: every length (size, box, quads, measured size) is in the caller's layout
// units, e.g. canvas units. Glyphs are rasterized at round(size * pixelsPerUnit)
// pixels and placed on whole pixels of that scale, so pass the number of screen
// pixels per layout unit and the text is crisp at any window size.
//
// Box space: origin at the box's top-left corner, x to the right, y DOWN. A glyph
// quad's rect.x/rect.y is its top-left corner. Use GlyphQuad::Corners to map a quad
// into a y-up space (UI local space) or a y-down one (bitmaps, the draw list).
//
// A UI text, for example: style.pixelsPerUnit = output pixels per canvas unit times
// the object's scale; box = its rect size; for each quad, Corners(rect's top-left
// corner in local space, YAxis::Up), then local -> world -> output pixels, then
// DrawList::AddQuad(result.texture, ...). Lay out again when the text, style or box
// change, or when !result.IsCurrent(font).
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
enum class YAxis { Down, Up };

struct TextStyle {
    float size = 32;  // em size
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wrap = false;       // break lines at spaces (inside long words when needed) to fit the box width
    float lineSpacing = 1;   // times the font's line height
    bool bestFit = false;    // shrink from size down to minSize until the text fits the box
    float minSize = 8;
    float pixelsPerUnit = 1;
};

struct GlyphQuad {
    Rect rect;  // box space, layout units
    Rect uv;    // 0..1 over the atlas texture; uv.y is the glyph's top row

    // Corners in DrawList::AddQuad order (top-left, top-right, bottom-right,
    // bottom-left as seen on screen), for a box whose top-left corner is at
    // boxTopLeft in a space whose y axis points `axis`.
    void Corners(Vec2 boxTopLeft, YAxis axis, Vec2 corners[4], Vec2 uvs[4]) const;
};

struct TextMetrics {
    Vec2 size;           // widest line (trailing spaces excluded) by the height of all lines
    float fontSize = 0;  // the size used: below the asked size after a best-fit shrink
    int lineCount = 0;
};

struct TextLayoutResult {
    std::vector<GlyphQuad> quads;  // blank characters have none
    TextMetrics metrics;
    TextureId texture = kNoTexture;
    std::uint64_t atlasGeneration = 0;
    // False once the font's atlas grew or restarted: lay the text out again.
    bool IsCurrent(const Font& font) const {
        return texture == font.atlasTexture() && atlasGeneration == font.atlasGeneration();
    }
};

// A box dimension that is not finite (infinity) means unbounded: no wrapping or
// fitting along it, and alignment along it is relative to the text itself.
// Explicit "\n" always breaks; "\r" is ignored and a tab is a space.
TextLayoutResult LayoutText(Font& font, std::string_view utf8, const TextStyle& style, Vec2 boxSize);
// The same metrics as LayoutText, without rasterizing anything.
TextMetrics MeasureText(const Font& font, std::string_view utf8, const TextStyle& style, Vec2 boxSize);

}  // namespace eng
