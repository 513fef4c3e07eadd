#pragma once

namespace eng {
class SceneManager;
}

// Adds the game's scenes to the scene list in their order; the first is
// the one the program opens.
void RegisterGameScenes(eng::SceneManager& scenes);
