#pragma once
#include <cstddef>
#include <vector>

// The art jobs split between the two scenes that bake: the loading scene bakes
// what it shows as it opens, and the lobby's background load bakes the rest.
namespace scene_art {

std::vector<std::size_t> JobsShownWhileLoading();
std::vector<std::size_t> JobsForTheLobby();

}  // namespace scene_art
