#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/poker/LevelScene.h"
#include "game/machines/Pay.h"
#include "game/poker/CardType.h"
#include "game/poker/WinPayMap.h"

class Win;

// The pay table of a machine: the loaded game's rows, in display order, and
// their view. In the single-hand machine the amounts are credits per bet
// level and the current level's column is marked; in the multi modes the
// table opens as a panel and its amounts are coins at the current bet and
// the next four bets up the ladder.
class PayTable : public eng::Component {
public:
    WinPayMap dicWin;
    // The loaded game's wild rank; the controller takes it with the table.
    CardType wildType = CardType::None;
    eng::Ref<eng::Text> txtLevelName;
    // Where the table is a panel, the game's name also stands on the felt, so the player always knows the game.
    eng::Ref<eng::Text> txtGameName;
    // Every row beneath the component, top first, gathered at creation.
    std::vector<eng::Ref<Pay>> pays;
    // One column marker per bet level, level 1 first.
    std::vector<eng::Ref<eng::Image>> imgBetBgs;
    // Holds the column markers.
    eng::Ref<eng::SceneObject> transBetBgParent;
    // The lines between the columns; with the markers they run as far down as the rows filled.
    eng::Ref<eng::SceneObject> transDividers;
    // Over the amount columns of the panel: the bet each column pays for (none on the felt).
    std::vector<eng::Ref<eng::Text>> txtBetHeads;
    // Under the table: what the game returns to a player who plays it best,
    // and in the multi modes the one line naming the rules that lower it.
    eng::Ref<eng::Text> txtReturn;
    eng::Ref<eng::Text> txtReturnRules;
    // Hands in play, kept up to date by the multi-hand machine.
    int handsInPlay = 1;

    // Replaces dicWin and wildType with a new copy of the game's table. Levels
    // without a table of their own change nothing and give false.
    bool LoadPayTable(LevelScene level);
    // Loads the game, shows its rows only, its title and the current bet level's column.
    void ResetPayTable(LevelScene level);
    // Fills the rows from dicWin in table order, all names in one type size and
    // all amounts in another; returns how many rows it filled.
    int UpdatePays();
    // Shows the column marker of the current bet level only, and that level's return.
    void SetBetIdBg();
    // The return line for the loaded game at the current bet level.
    void ShowReturn();
    // Finds the row of a paying win, highlighting it in the single-hand machine.
    Pay* OnCheckWin(const Win& win);
    void CloseAllwinMask();
    void ShowPanel(bool isTrue);
    void ClosePanel();

    void Awake() override;
    // In the multi modes the return line follows the figure while it is worked out.
    void Update() override;

private:
    void HideRowsFrom(int first);
    void FitRowType(int filled);
    void FitColumnsToRows(int filled);
    void ShowBetHeads();
    void RecomputeRowLayout();
    void ShowModeReturn();

    // The vertical layout that stacks the rows, found at creation.
    eng::Ref<eng::VerticalLayoutGroup> rowLayout_;
    LevelScene level_ = LevelScene::LoadScene;
    // The type sizes the scene gave the names and amounts: the most a fit may use.
    float nameSize_ = 0, amountSize_ = 0;
};
