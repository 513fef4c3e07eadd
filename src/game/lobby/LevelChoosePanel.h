#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "game/poker/PlayMode.h"

namespace eng {
class Button;
class ScrollRect;
}  // namespace eng

// The game list screen: one list per play mode, exactly one shown while the
// panel is open, each a row of games paged sideways a whole view at a time
// (the last page stops at the row's end). Each arrow is disabled while its
// end of the row is in view.
class LevelChoosePanel : public eng::Component {
public:
    static constexpr float kPageStep = 250;  // from one column to the next
    static constexpr float kPageSeconds = 0.2f;

    eng::Ref<eng::SceneObject> objNormalPlayBG;
    eng::Ref<eng::SceneObject> objMultiPlayBG;
    eng::Ref<eng::SceneObject> objMultiStrikeBG;
    eng::Ref<eng::Button> btnLeft;
    eng::Ref<eng::Button> btnRight;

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
    // The arrows follow the row, also as the player drags it.
    void Update() override;

private:
    void OpenList(PlayMode mode);
    // The shown list's scroll view, or null.
    eng::ScrollRect* ShownScroll() const;
    // Moves the shown list's row a view's width to the right (+1) or left (-1), within its ends.
    void Page(int direction);
};
