#pragma once
#include <cstdint>
#include <unordered_map>

#include "engine/render/TextureStore.h"
#include "platform/sdl/SdlHandles.h"

namespace plat {

// The renderer's copies of the store's textures: uploaded on first use and
// again when the store's version moves on, blended as straight alpha and
// sampled with linear filtering.
class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, eng::TextureStore& store);

    // Null when the store has no pixels for the id or the upload failed; each
    // such failure is logged once per version of the texture.
    SDL_Texture* Get(eng::TextureId id);
    // Frees the copies of textures the store no longer holds.
    void DropRemoved();

private:
    struct Entry {
        sdl::Texture texture;
        std::uint64_t version = 0;
        int width = 0, height = 0;
    };

    void Refresh(eng::TextureId id, Entry& entry);
    bool Upload(const eng::Bitmap& bitmap, Entry& entry);

    SDL_Renderer* renderer_;
    eng::TextureStore& store_;
    std::unordered_map<eng::TextureId, Entry> entries_;
};

}  // namespace plat
