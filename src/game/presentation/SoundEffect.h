#pragma once
#include "engine/anim/Routine.h"
#include "engine/core/Component.h"
#include "engine/services/Audio.h"

enum class PlayType { onEnable = 0, onClick = 1 };

// Plays its clip when its object is shown, or when the button on or below it is pressed.
class SoundEffect : public eng::Component {
public:
    eng::AudioClipPtr clip;
    float delayTime = 0;
    PlayType playType = PlayType::onEnable;

    void PlayClip();

    void OnEnable() override;
    void Start() override;

private:
    void PlayAfterDelay();
    eng::Routine PlayLater();
};
