/*
 * Feeds a draw list through a running 64-bit hash in a fixed order, so both the values and their
 * sequence affect the result.
 */
#include "engine/render/DrawListFingerprint.h"

#include <cstring>

namespace eng {
namespace {

class Hasher {
public:
    void Add(std::uint64_t word) {
        // A 64-bit multiply-xorshift mix per word: fast enough to run every frame.
        state_ = (state_ ^ word) * 0x9E3779B97F4A7C15ull;
        state_ ^= state_ >> 29;
    }
    // Takes eight bytes at a time through memcpy, which needs no alignment. The last word is mixed
    // with the size even when no bytes are left over, so three zero bytes and four zero bytes hash
    // differently.
    void AddBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes + i, 8);
            Add(word);
        }
        std::uint64_t tail = 0;
        if (i < size) std::memcpy(&tail, bytes + i, size - i);  // an empty list has no data pointer
        Add(tail ^ size);
    }
    template <class T>
    void AddValue(const T& value) {
        // Raw bytes are hashed, padding included, so T should have none.
        AddBytes(&value, sizeof value);
    }
    std::uint64_t value() const { return state_; }

private:
    std::uint64_t state_ = 0xCBF29CE484222325ull;
};

}  // namespace

std::uint64_t DrawListFingerprint(const DrawList& list, const TextureStore& textures) {
    Hasher h;
    h.AddValue(list.width);
    h.AddValue(list.height);
    h.AddValue(list.clearColor);
    h.AddBytes(list.vertices.data(), list.vertices.size() * sizeof(DrawVertex));
    h.AddBytes(list.indices.data(), list.indices.size() * sizeof(std::uint32_t));
    for (const DrawCommand& cmd : list.commands) {
        h.AddValue(cmd.texture);
        h.AddValue(cmd.clip);
        h.AddValue(cmd.firstIndex);
        h.AddValue(cmd.indexCount);
        // A texture keeps its id when its pixels are replaced, as the glyph atlas does when it
        // grows, so the id alone would miss the change.
        h.Add(textures.Version(cmd.texture));
    }
    return h.value();
}

}  // namespace eng
