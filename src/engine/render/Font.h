#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/GlyphAtlas.h"
#include "engine/services/Assets.h"

namespace eng {

// Vertical metrics at one pixel size, in pixels; descent is negative (below the baseline).
struct FontMetrics {
    float ascent = 0, descent = 0, lineGap = 0;
    float lineHeight() const { return ascent - descent + lineGap; }
};

// A glyph rasterized at one pixel size. Offsets are from the pen on the baseline
// to the bitmap's top-left, in pixels, y down. Blank glyphs (space) have no bitmap.
struct Glyph {
    int index = 0;
    float advance = 0;
    int left = 0, top = 0;
    int width = 0, height = 0;
    int atlasX = 0, atlasY = 0;
    bool hasBitmap() const { return width > 0 && height > 0; }
};

// A TrueType font with its own glyph atlas. Glyphs are rasterized on demand at
// the exact pixel size asked for, so text stays crisp at any window scale.
// A font that failed to load is still usable: it measures as empty and draws nothing.
class Font {
public:
    // Printable ASCII and the four card suits: what the game's texts are made of.
    static constexpr std::string_view kCommonCharacters =
        " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~"
        "\u2660\u2665\u2666\u2663";
    static constexpr int kMaxPixelSize = 512;

    explicit Font(int initialAtlasSize = 512, int maxAtlasSize = 2048);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Replaces whatever was loaded; on failure logs an error and the font draws nothing.
    bool Load(AssetBytes file);
    bool loaded() const;

    // Pure look-ups: no rasterization, no atlas change. Sizes are clamped to 1..kMaxPixelSize.
    int GlyphIndex(char32_t codepoint) const;  // 0 (the font's "missing" box) when absent
    float Advance(int glyphIndex, int pixelSize) const;
    float Kerning(int leftGlyph, int rightGlyph, int pixelSize) const;
    FontMetrics Metrics(int pixelSize) const;

    // Rasterizes into the atlas on first use; later calls return the cached glyph.
    Glyph GetGlyph(int glyphIndex, int pixelSize);
    Glyph GetCodepointGlyph(char32_t codepoint, int pixelSize) { return GetGlyph(GlyphIndex(codepoint), pixelSize); }
    // Rasterizes every character of a UTF-8 string now (the loading screen does this in steps).
    void Bake(std::string_view utf8, int pixelSize);

    TextureId atlasTexture() const { return atlas_.texture(); }
    int atlasWidth() const { return atlas_.width(); }
    int atlasHeight() const { return atlas_.height(); }
    const Bitmap* atlasBitmap() const { return atlas_.bitmap(); }
    // Normalised uvs taken from this font stay right while this is unchanged.
    std::uint64_t atlasGeneration() const { return atlas_.generation(); }
    // Glyph atlas positions taken from this font stay right while this is unchanged.
    std::uint64_t atlasResets() const { return atlas_.resets(); }

private:
    struct Face;
    Glyph Rasterize(int glyphIndex, int pixelSize);
    void ForgetGlyphsIfAtlasReset();

    std::unique_ptr<Face> face_;
    GlyphAtlas atlas_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;  // by pixel size and glyph index
    std::uint64_t atlasResetsSeen_ = 0;
};

}  // namespace eng
