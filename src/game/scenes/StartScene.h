#pragma once
#include "engine/core/SceneManager.h"

// The scene the program opens: the run-long objects, kept across every
// switch under "GameManager" (GameData, MySceneManager, SoundManager), a
// splash with the title, and the StartController that goes on to the lobby.
eng::SceneDefinition StartScene();
