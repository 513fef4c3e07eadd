/*
 * Holds CPU-side bitmaps for the current RuntimeContext under ids that are the vector index plus
 * one, leaving 0 for kNoTexture, and keeps removed slots so that other ids stay valid.
 */
#include "engine/render/TextureStore.h"

#include "engine/core/RuntimeContext.h"

namespace eng {

TextureStore& TextureStore::Get() { return RuntimeContext::Current().Get<TextureStore>(); }

TextureId TextureStore::Add(Bitmap bitmap) {
    entries_.push_back({std::move(bitmap), 1});
    return static_cast<TextureId>(entries_.size());
}

void TextureStore::Replace(TextureId id, Bitmap bitmap) {
    if (auto* e = id && id <= entries_.size() ? &entries_[id - 1] : nullptr) {
        e->bitmap = std::move(bitmap);
        ++e->version;
    }
}

void TextureStore::MarkChanged(TextureId id) {
    if (id && id <= entries_.size()) ++entries_[id - 1].version;
}

void TextureStore::Remove(TextureId id) {
    if (id && id <= entries_.size()) {
        Entry& e = entries_[id - 1];
        e.bitmap = Bitmap{};
        // A changed version also tells a renderer that the pixels are gone.
        ++e.version;
        e.removed = true;
    }
}

// The pointer aims into the vector, so an Add that reallocates leaves it dangling; call Find again
// after adding.
Bitmap* TextureStore::Find(TextureId id) {
    return id && id <= entries_.size() && !entries_[id - 1].removed ? &entries_[id - 1].bitmap : nullptr;
}

std::uint64_t TextureStore::Version(TextureId id) const {
    return id && id <= entries_.size() ? entries_[id - 1].version : 0;
}

}  // namespace eng
