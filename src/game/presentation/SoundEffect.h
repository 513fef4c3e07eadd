#pragma once
#include "engine/anim/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/services/Audio.h"
#include "engine/ui/Button.h"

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
    void OnDestroy() override;
    void OnCloned() override;

private:
    void PlayAfterDelay();
    eng::Routine PlayLater();

    eng::Ref<eng::Button> button_;
    eng::Event<>::Token clickToken_ = 0;
};
