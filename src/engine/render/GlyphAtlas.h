#pragma once
#include <cstdint>
#include <optional>

#include "engine/render/ShelfPacker.h"
#include "engine/render/TextureStore.h"

namespace eng {

// One RGBA texture of white glyphs whose alpha is their coverage. It doubles in
// size when full, keeping every glyph where it was (only normalised uvs change),
// and starts over empty when full at its largest size.
class GlyphAtlas {
public:
    explicit GlyphAtlas(int initialSize = 512, int maxSize = 2048);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Copies a coverage image (one byte per pixel, rows top to bottom) in and
    // returns its top-left in atlas pixels; nothing if it cannot fit at all.
    std::optional<ShelfPacker::Position> Add(const std::uint8_t* coverage, int width, int height);
    void Clear();

    TextureId texture() const { return texture_; }
    int width() const { return packer_.width(); }
    int height() const { return packer_.height(); }
    const Bitmap* bitmap() const { return TextureStore::Get().Find(texture_); }
    // Changes whenever normalised uvs computed earlier stop being right.
    std::uint64_t generation() const { return generation_; }
    // Changes whenever earlier atlas positions stop being right.
    std::uint64_t resets() const { return resets_; }

private:
    static constexpr int kPadding = 1;  // transparent gap so filtering never bleeds a neighbour in
    Bitmap* Pixels();
    bool GrowOnce();
    void Restart(int size);

    int maxSize_;
    ShelfPacker packer_;
    TextureId texture_ = kNoTexture;
    std::uint64_t generation_ = 0;
    std::uint64_t resets_ = 0;
};

}  // namespace eng
