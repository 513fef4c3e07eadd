#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "game/cards/PlayMode.h"

// The game list screen: one list per play mode, exactly one shown while the
// panel is open, each a row of games paged sideways.
class LevelChoosePanel : public eng::Component {
public:
    static constexpr float kPageStep = 250;
    static constexpr float kPageSeconds = 0.2f;

    eng::Ref<eng::SceneObject> objNormalPlayBG;
    eng::Ref<eng::SceneObject> objMultiPlayBG;
    eng::Ref<eng::SceneObject> objMultiStrikeBG;

    void ShowPanel(bool isTrue);
    void OnBtnNormalPlay();
    void OnBtnMultiPlay();
    void OnBtnMultiStrike();
    void OnBtnLeft();
    void OnBtnRight();
    void CloseAllPlay();
    // The list shown for a mode, or null when the scene has none.
    eng::SceneObject* ListOf(PlayMode mode) const;

    void Start() override;

private:
    void OpenList(PlayMode mode);
    // Moves the shown list's row by dx while its scroll view has room that way.
    void Page(float dx);
};
