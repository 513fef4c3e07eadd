/*
 * Keeps one SDL texture per store id and brings it up to date only when it is asked for. Get
 * compares the version it last saw with the store's and runs Refresh, then Upload, when they
 * differ. A failure leaves an entry without a texture, which marks that version as tried.
 */
#include "platform/sdl/TextureCache.h"

#include <string>

#include "engine/services/Log.h"

namespace plat {
namespace {
constexpr int kBytesPerPixel = 4;

// Upload hands SDL a bare pointer, so a short buffer would be read past its end. A 2 x 3 bitmap
// needs 24 entries.
bool HoldsAllPixels(const eng::Bitmap& bitmap) {
    return bitmap.width > 0 && bitmap.height > 0 &&
           bitmap.pixels.size() >= static_cast<std::size_t>(bitmap.width) * bitmap.height * kBytesPerPixel;
}

sdl::Texture CreateTexture(SDL_Renderer* renderer, int width, int height) {
    sdl::Texture texture(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    return texture;
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, eng::TextureStore& store) : renderer_(renderer), store_(store) {}

SDL_Texture* TextureCache::Get(eng::TextureId id) {
    auto [it, added] = entries_.try_emplace(id);
    Entry& entry = it->second;
    if (added || entry.version != store_.Version(id)) Refresh(id, entry);
    return entry.texture.get();
}

void TextureCache::DropRemoved() {
    // Entries without a texture stay: erasing one would make the next Get try and log the same
    // failure again.
    std::erase_if(entries_, [this](const auto& item) { return item.second.texture && !store_.Find(item.first); });
}

void TextureCache::Refresh(eng::TextureId id, Entry& entry) {
    // Noted before anything can fail, so a failed version is not retried on each Get.
    entry.version = store_.Version(id);
    const eng::Bitmap* bitmap = store_.Find(id);
    if (!bitmap || !HoldsAllPixels(*bitmap)) {
        entry.texture.reset();
        eng::Log::Error("Renderer: texture " + std::to_string(id) + " has no pixels; what uses it is not drawn.");
        return;
    }
    if (!Upload(*bitmap, entry)) {
        entry.texture.reset();
        eng::Log::Error("Renderer: cannot upload texture " + std::to_string(id) + " (" + std::to_string(bitmap->width) +
                        "x" + std::to_string(bitmap->height) + "): " + SDL_GetError());
    }
}

bool TextureCache::Upload(const eng::Bitmap& bitmap, Entry& entry) {
    // A texture's size is fixed at creation, so only a bitmap of equal size can reuse it.
    if (!entry.texture || entry.width != bitmap.width || entry.height != bitmap.height) {
        entry.texture = CreateTexture(renderer_, bitmap.width, bitmap.height);
        entry.width = bitmap.width;
        entry.height = bitmap.height;
    }
    return entry.texture &&
           SDL_UpdateTexture(entry.texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * kBytesPerPixel) == 0;
}

}  // namespace plat
