#pragma once
#include <cstdint>

#include "engine/render/DrawList.h"
#include "engine/render/TextureStore.h"

namespace eng {

// A hash of everything that decides how a frame looks: its size and clear
// colour, every vertex, index and command, and the version of each texture it
// draws. Two frames with the same fingerprint look the same, so a window can
// skip presenting a frame that would not change the screen.
std::uint64_t DrawListFingerprint(const DrawList& list, const TextureStore& textures);

}  // namespace eng
