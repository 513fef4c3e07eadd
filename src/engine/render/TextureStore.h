#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Bitmap.h"

namespace eng {

using TextureId = std::uint32_t;
constexpr TextureId kNoTexture = 0;  // draws untextured (plain colour)

// CPU-side textures. A renderer uploads a texture when it first sees it and
// again whenever its version changes (the glyph atlas grows while running).
class TextureStore {
public:
    static TextureStore& Get();

    TextureId Add(Bitmap bitmap);
    void Replace(TextureId id, Bitmap bitmap);
    void MarkChanged(TextureId id);  // after editing pixels in place
    // Frees the pixels; the id is not reused and Find returns null from then on.
    void Remove(TextureId id);
    Bitmap* Find(TextureId id);
    std::uint64_t Version(TextureId id) const;

private:
    struct Entry {
        Bitmap bitmap;
        std::uint64_t version = 1;
        bool removed = false;
    };
    std::vector<Entry> entries_;  // id - 1
};

}  // namespace eng
