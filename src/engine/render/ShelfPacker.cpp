/*
 * Places rectangles left to right on horizontal shelves that are stacked downwards. Insert tries a
 * shelf of similar height, then opens a new one below the last, and finally accepts any shelf with
 * room. Placed rectangles are never moved or freed singly; Reset drops all shelves at once.
 */
#include "engine/render/ShelfPacker.h"

namespace eng {

ShelfPacker::ShelfPacker(int width, int height) : width_(width), height_(height) {}

ShelfPacker::Shelf* ShelfPacker::BestShelf(int w, int h, bool allowWaste) {
    Shelf* best = nullptr;
    for (auto& shelf : shelves_) {
        // Of the shelves that fit, the lowest wins. Without allowWaste a shelf over twice the
        // height is refused: h = 10 rejects a shelf of 25.
        const bool fits = shelf.height >= h && width_ - shelf.usedWidth >= w;
        // A small glyph in a tall shelf leaves the space above it unused forever.
        const bool tight = allowWaste || shelf.height <= 2 * h;
        if (fits && tight && (!best || shelf.height < best->height)) best = &shelf;
    }
    return best;
}

int ShelfPacker::shelvesBottom() const { return shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height; }

std::optional<ShelfPacker::Position> ShelfPacker::Insert(int w, int h) {
    if (w <= 0 || h <= 0 || w > width_) return std::nullopt;
    Shelf* shelf = BestShelf(w, h, false);
    if (!shelf && height_ - shelvesBottom() >= h) {
        shelves_.push_back({shelvesBottom(), h, 0});
        shelf = &shelves_.back();
    }
    // With no height left for a new shelf, wasting space beats failing.
    if (!shelf) shelf = BestShelf(w, h, true);
    if (!shelf) return std::nullopt;
    Position at{shelf->usedWidth, shelf->y};
    shelf->usedWidth += w;
    return at;
}

// Sizes never shrink. Extra width also opens room on existing shelves, as free space is measured
// against width_.
void ShelfPacker::Grow(int width, int height) {
    if (width > width_) width_ = width;
    if (height > height_) height_ = height;
}

void ShelfPacker::Reset() { shelves_.clear(); }

}  // namespace eng
