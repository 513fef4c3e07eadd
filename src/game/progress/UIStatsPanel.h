#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

// The statistics panel, opened from the settings panel: the figures of all
// games together, then of the games played most. Reset asks first; only YES
// forgets the figures.
class UIStatsPanel : public eng::Component {
public:
    static constexpr int kListedGames = 5;
    static constexpr const char* kNothingYet = "No hands played yet.";

    eng::Ref<eng::Text> txtTotals;
    std::array<eng::Ref<eng::Text>, kListedGames> txtGames;
    eng::Ref<eng::Button> btnReset;
    eng::Ref<eng::SceneObject> objConfirm;  // the question with YES and NO
    static eng::Ref<UIStatsPanel> instance;

    void ShowPanel(bool isTrue);
    void ClosePanel();
    // Shows the stored figures.
    void Refresh();
    void OnBtnReset();
    void OnConfirmReset(bool isYes);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowConfirm(bool isTrue);
};
