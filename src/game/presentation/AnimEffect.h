#pragma once
#include "engine/anim/Ease.h"
#include "engine/anim/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Plays one small animation of its own object each time the object is
// shown: a move to endPos, a scale swing (once, or back and forth), or a
// fade of its picture. The scene sets the fields per object.
class AnimEffect : public eng::Component {
public:
    enum class animType { move = 0, scale = 1, fade = 2 };

    animType type = animType::move;
    float delayTime = 0;
    float duringTime = 0.25f;
    eng::Vec2 endPos{};
    float startScaleRate = 0;
    float endScaleRate = 1;
    float endAlpha = 1;
    bool isLoop = false;
    eng::Vec2 startPos{};  // the home position, taken at creation
    eng::Ease myEase = eng::Ease::OutBack;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // A rectangle of a canvas moves by its anchored position, anything else by its local position.
    bool IsRect() const;
    eng::Vec2 Position() const;
    void SetPosition(eng::Vec2 position);
    eng::Routine Play();
    void Swing();
};
