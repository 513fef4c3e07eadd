#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

// The statistics panel, opened from the settings panel: the figures of all
// games together, then a row for every game played, most hands first.
// Reset asks first; only YES forgets the figures.
class UIStatsPanel : public eng::Component {
public:
    // Every game of the lobby can have its row.
    static constexpr int kListedGames = 30;
    static constexpr const char* kNothingYet = "No hands played yet.";
    static constexpr const char* kAllGames = "ALL GAMES";

    // The totals' figures, in this order.
    enum Figure { Hands, Return, BestWin, CoinsBet, CoinsWon, LostToWeakerHolds, kFigures };

    // One game's row: its name and mode, then hands, return, best win and coins won.
    struct GameRow {
        eng::Ref<eng::SceneObject> row;
        eng::Ref<eng::Text> txtName;
        eng::Ref<eng::Text> txtMode;
        eng::Ref<eng::Text> txtHands;
        eng::Ref<eng::Text> txtReturn;
        eng::Ref<eng::Text> txtBestWin;
        eng::Ref<eng::Text> txtWon;
    };

    // "ALL GAMES", or the note that nothing was played yet.
    eng::Ref<eng::Text> txtTotals;
    std::array<eng::Ref<eng::Text>, kFigures> txtTotalFigures;
    std::vector<GameRow> gameRows;
    eng::Ref<eng::Button> btnReset;
    eng::Ref<eng::SceneObject> objConfirm;  // the question with YES and NO
    static eng::Ref<UIStatsPanel>& instance();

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
    void ShowTotals(bool played);
    void FitColumns();

    float nameSize_ = 0, figureSize_ = 0, totalSize_ = 0;
};
