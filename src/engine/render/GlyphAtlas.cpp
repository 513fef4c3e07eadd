/*
 * Packs glyph coverage into one square texture held by the TextureStore. Add tries the packer
 * first, then grows the atlas step by step, and as a last resort empties it. Growing changes only
 * generation_, while a restart changes resets_ as well, which tells users whether their positions
 * or just their uvs are out of date.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace eng {
namespace {
// White everywhere with no coverage, so filtering at glyph edges never darkens them.
Bitmap BlankAtlas(int width, int height) {
    Bitmap bitmap(width, height);
    const std::uint8_t clearWhite[4] = {255, 255, 255, 0};
    for (int x = 0; x < width; ++x) std::memcpy(bitmap.at(x, 0), clearWhite, 4);
    for (int y = 1; y < height; ++y) std::memcpy(bitmap.at(0, y), bitmap.at(0, 0), static_cast<std::size_t>(width) * 4);
    return bitmap;
}
}  // namespace

GlyphAtlas::GlyphAtlas(int initialSize, int maxSize)
    : maxSize_(std::max(initialSize, maxSize)), packer_(initialSize, initialSize) {
    texture_ = TextureStore::Get().Add(BlankAtlas(initialSize, initialSize));
}

GlyphAtlas::~GlyphAtlas() { TextureStore::Get().Remove(texture_); }

// May restart the atlas, so slots taken before a call are good only if the texture was still in
// the store.
Bitmap* GlyphAtlas::Pixels() {
    // Our texture was removed from the store by its id: what we had is gone, so start afresh.
    if (!TextureStore::Get().Find(texture_)) Restart(packer_.width());
    return TextureStore::Get().Find(texture_);
}

void GlyphAtlas::Restart(int size) {
    packer_ = ShelfPacker(size, size);
    // Replacing in place keeps the texture id, so users holding it need no update.
    if (TextureStore::Get().Find(texture_))
        TextureStore::Get().Replace(texture_, BlankAtlas(size, size));
    else
        texture_ = TextureStore::Get().Add(BlankAtlas(size, size));
    ++generation_;
    ++resets_;
}

void GlyphAtlas::Clear() { Restart(packer_.width()); }

bool GlyphAtlas::GrowOnce() {
    const Bitmap* old = Pixels();
    if (old->width >= maxSize_) return false;
    // Doubles up to the limit: from 300 with a limit of 1000, the sizes are 600 and then 1000.
    const int size = std::min(old->width * 2, maxSize_);
    Bitmap grown = BlankAtlas(size, size);
    for (int y = 0; y < old->height; ++y)
        std::memcpy(grown.at(0, y), old->at(0, y), static_cast<std::size_t>(old->width) * 4);
    TextureStore::Get().Replace(texture_, std::move(grown));
    packer_.Grow(size, size);
    ++generation_;
    return true;
}

std::optional<ShelfPacker::Position> GlyphAtlas::Add(const std::uint8_t* coverage, int width, int height) {
    Pixels();  // before packing: a lost texture restarts the packer as well
    auto slot = packer_.Insert(width + kPadding, height + kPadding);
    while (!slot && GrowOnce()) slot = packer_.Insert(width + kPadding, height + kPadding);
    // Growth has run out here. The atlas is emptied only for a glyph that fits within the largest
    // size, since an oversized one would wipe the others for nothing.
    if (!slot && width + kPadding <= maxSize_ && height + kPadding <= maxSize_) {
        Clear();
        slot = packer_.Insert(width + kPadding, height + kPadding);
    }
    if (!slot) return std::nullopt;
    Bitmap* pixels = Pixels();
    // Only alpha is written; the colour stays white from BlankAtlas.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels->at(slot->x + x, slot->y + y)[3] = coverage[y * width + x];
    TextureStore::Get().MarkChanged(texture_);
    return slot;
}

}  // namespace eng
