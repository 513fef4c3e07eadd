/*
 * Carries its object over scene loads and, in developer mode only, turns two key presses into time
 * scale changes.
 */
#include "game/lobby/GameManager.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/services/DevMode.h"

void GameManager::Awake() { eng::Runtime::current().scenes().DontDestroyOnLoad(gameObject()); }

void GameManager::Update() {
    if (!eng::DevMode::enabled()) return;
    using eng::Input;
    using eng::Key;
    using eng::Time;
    if (Input::GetKeyDown(Key::W)) Time::SetTimeScale(Time::timeScale() + kTimeScaleStep);
    // From 0.5 this lands on 0 rather than -0.5, so a following W gives 1.
    if (Input::GetKeyDown(Key::S)) Time::SetTimeScale(std::max(0.0f, Time::timeScale() - kTimeScaleStep));
}
