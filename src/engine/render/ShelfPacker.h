#pragma once
#include <optional>
#include <vector>

namespace eng {

// Packs rectangles into rows ("shelves") of a fixed-size area. Glyphs of one size
// have similar heights, so shelves waste little and insertion stays cheap.
class ShelfPacker {
public:
    struct Position {
        int x = 0, y = 0;
    };

    ShelfPacker(int width, int height);

    // Where a w x h rectangle goes, or nothing when the area is full.
    std::optional<Position> Insert(int w, int h);
    // Enlarges the area; everything placed so far stays where it is.
    void Grow(int width, int height);
    void Reset();

    int width() const { return width_; }
    int height() const { return height_; }

private:
    struct Shelf {
        int y, height, usedWidth;
    };
    Shelf* BestShelf(int w, int h, bool allowWaste);
    int shelvesBottom() const;

    int width_, height_;
    std::vector<Shelf> shelves_;
};

}  // namespace eng
