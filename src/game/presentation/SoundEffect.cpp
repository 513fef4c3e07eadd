/*
 * Plays one clip through the sound manager, after an optional delay. An onEnable effect plays at
 * each enabling, while an onClick effect subscribes once, in Start, to the button it finds.
 */
#include "game/presentation/SoundEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "game/presentation/SoundManager.h"

void SoundEffect::PlayClip() {
    // The manager is looked up as the clip plays, so after a delay it is the one running then, and
    // without one nothing sounds.
    if (clip && SoundManager::instance()) SoundManager::instance()->PlayClip(clip);
}

void SoundEffect::OnEnable() {
    if (playType == PlayType::onEnable) PlayAfterDelay();
}

void SoundEffect::Start() {
    if (playType != PlayType::onClick) return;
    eng::Button* button = GetComponentInChildren<eng::Button>(true);
    if (!button) {
        eng::Log::Error("not find button!");
        return;
    }
    // A copy subscribes to its own button at its own set-up.
    button->onClick.Add(*this, [this] { PlayAfterDelay(); });
}

void SoundEffect::PlayAfterDelay() {
    if (delayTime > 0)
        StartCoroutine(PlayLater());
    else
        PlayClip();
}

eng::Routine SoundEffect::PlayLater() {
    co_await eng::WaitSeconds{delayTime};
    PlayClip();
}
