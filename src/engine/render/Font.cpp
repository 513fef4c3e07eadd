/*
 * Loads a TrueType file through stb_truetype, whose function bodies the define below places in
 * this source file, and turns glyph indexes into measurements and atlas bitmaps. Measuring reads
 * only the parsed face; GetGlyph goes through a cache and, on a miss, rasterizes and packs the
 * bitmap into the atlas. Cached glyphs hold atlas positions, so the cache must be emptied whenever
 * the atlas restarts. Without a loaded face, measurements are zero and glyphs come back blank.
 */
#define STB_TRUETYPE_IMPLEMENTATION
#include "engine/render/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <vector>

#include "engine/render/Utf8.h"
#include "engine/services/Log.h"

namespace eng {

struct Font::Face {
    std::vector<unsigned char> data;
    // Points into data, so those bytes must stay in place for as long as the face is used.
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;  // font units
    // The pixel size sets the em square, not ascent to descent: with 2048 units per em, 32 px
    // gives 1/64, so an advance of 1024 units becomes 16 px.
    float Scale(int pixelSize) const { return stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelSize)); }
};

namespace {
int ClampSize(int pixelSize) { return std::clamp(pixelSize, 1, Font::kMaxPixelSize); }

std::uint64_t GlyphKey(int glyphIndex, int pixelSize) {
    // Size in the high half, index in the low: size 2 with index 5 gives 2 * 2^32 + 5. The
    // unsigned cast keeps a negative index from spilling into the size bits.
    return (static_cast<std::uint64_t>(pixelSize) << 32) | static_cast<std::uint32_t>(glyphIndex);
}
}  // namespace

Font::Font(int initialAtlasSize, int maxAtlasSize) : atlas_(initialAtlasSize, maxAtlasSize) {}

// Defined here because unique_ptr needs the complete Face to delete it.
Font::~Font() = default;

bool Font::Load(AssetBytes file) {
    if (face_) atlas_.Clear();  // the old font's glyphs
    face_.reset();
    glyphs_.clear();
    if (file.bytes.empty()) {
        Log::Error("Font: cannot read \"" + file.origin + "\"; its text will not be drawn");
        return false;
    }
    auto face = std::make_unique<Face>();
    face->data = std::move(file.bytes);  // stb_truetype reads the glyphs from these as it goes
    const int offset = stbtt_GetFontOffsetForIndex(face->data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&face->info, face->data.data(), offset)) {
        Log::Error("Font: \"" + file.origin + "\" is not a TrueType font; its text will not be drawn");
        return false;
    }
    stbtt_GetFontVMetrics(&face->info, &face->ascent, &face->descent, &face->lineGap);
    // Set only after parsing succeeds, so a failed load leaves no half-read face behind.
    face_ = std::move(face);
    return true;
}

bool Font::loaded() const { return face_ != nullptr; }

int Font::GlyphIndex(char32_t codepoint) const {
    return face_ ? stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codepoint)) : 0;
}

float Font::Advance(int glyphIndex, int pixelSize) const {
    if (!face_) return 0;
    int advance = 0, leftBearing = 0;
    stbtt_GetGlyphHMetrics(&face_->info, glyphIndex, &advance, &leftBearing);
    return static_cast<float>(advance) * face_->Scale(ClampSize(pixelSize));
}

float Font::Kerning(int leftGlyph, int rightGlyph, int pixelSize) const {
    if (!face_) return 0;
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&face_->info, leftGlyph, rightGlyph)) *
           face_->Scale(ClampSize(pixelSize));
}

FontMetrics Font::Metrics(int pixelSize) const {
    if (!face_) return {};
    const float scale = face_->Scale(ClampSize(pixelSize));
    return {static_cast<float>(face_->ascent) * scale, static_cast<float>(face_->descent) * scale,
            static_cast<float>(face_->lineGap) * scale};
}

void Font::ForgetGlyphsIfAtlasReset() {
    if (atlas_.resets() == atlasResetsSeen_) return;
    glyphs_.clear();
    atlasResetsSeen_ = atlas_.resets();
}

Glyph Font::GetGlyph(int glyphIndex, int pixelSize) {
    pixelSize = ClampSize(pixelSize);
    ForgetGlyphsIfAtlasReset();
    const auto key = GlyphKey(glyphIndex, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    Glyph glyph = Rasterize(glyphIndex, pixelSize);
    // Must run before the insert: clearing afterwards would also drop the new glyph, whose
    // position belongs to the restarted atlas.
    ForgetGlyphsIfAtlasReset();  // this glyph may have filled the atlas and restarted it
    if (face_) glyphs_.emplace(key, glyph);
    return glyph;
}

Glyph Font::Rasterize(int glyphIndex, int pixelSize) {
    Glyph glyph;
    glyph.index = glyphIndex;
    if (!face_) return glyph;
    glyph.advance = Advance(glyphIndex, pixelSize);
    const float scale = face_->Scale(pixelSize);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&face_->info, glyphIndex, scale, scale, &x0, &y0, &x1, &y1);
    // The box is relative to the pen with y down: corners (1, -20) and (13, 0) give a 12 x 20
    // bitmap with left 1 and top -20.
    const int width = x1 - x0, height = y1 - y0;
    if (width <= 0 || height <= 0 || stbtt_IsGlyphEmpty(&face_->info, glyphIndex)) return glyph;
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * height);
    stbtt_MakeGlyphBitmap(&face_->info, coverage.data(), width, height, width, scale, scale, glyphIndex);
    const auto slot = atlas_.Add(coverage.data(), width, height);
    if (!slot) {
        Log::Error("Font: glyph " + std::to_string(glyphIndex) + " at " + std::to_string(pixelSize) +
                   " px does not fit the glyph atlas");
        // Still carries its advance, so the text keeps its spacing; GetGlyph caches this blank
        // result too.
        return glyph;
    }
    glyph.left = x0;
    glyph.top = y0;
    glyph.width = width;
    glyph.height = height;
    glyph.atlasX = slot->x;
    glyph.atlasY = slot->y;
    return glyph;
}

void Font::Bake(std::string_view utf8, int pixelSize) {
    // NextCodepoint moves pos forward, which is what ends the loop.
    for (std::size_t pos = 0; pos < utf8.size();) GetCodepointGlyph(NextCodepoint(utf8, pos), pixelSize);
}

}  // namespace eng
