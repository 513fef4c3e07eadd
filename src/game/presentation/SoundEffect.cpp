#include "game/presentation/SoundEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "game/presentation/SoundManager.h"

void SoundEffect::PlayClip() {
    if (clip && SoundManager::instance) SoundManager::instance->PlayClip(clip);
}

void SoundEffect::OnEnable() {
    if (playType == PlayType::onEnable) PlayAfterDelay();
}

void SoundEffect::Start() {
    if (playType != PlayType::onClick) return;
    button_ = GetComponentInChildren<eng::Button>(true);
    if (!button_) {
        eng::Log::Error("not find button!");
        return;
    }
    clickToken_ = button_->onClick.Add([this] { PlayAfterDelay(); });
}

void SoundEffect::OnDestroy() {
    if (button_) button_->onClick.Remove(clickToken_);
}

// A copy subscribes to its own button at its own set-up.
void SoundEffect::OnCloned() {
    button_ = nullptr;
    clickToken_ = 0;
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
