/*
 * Fills the statistics panel from PlayStats and handles its reset question. Showing the panel and
 * answering the question both go through Refresh, which withdraws the question, rewrites totals
 * and rows, and then fits the text sizes. Nothing of the figures is kept between refreshes; only
 * the scene's original font sizes are. The object hides itself in Start, after Awake has made it
 * reachable through instance().
 */
#include "game/lobby/UIStatsPanel.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Instance.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/machines/MachineCtrl.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/TextFit.h"
#include "game/poker/EnumNames.h"
#include "game/presentation/PanelPop.h"
#include "game/progress/PlayStats.h"

eng::Ref<UIStatsPanel>& UIStatsPanel::instance() { return eng::InstanceOf<UIStatsPanel>(); }

namespace {
std::string Count(std::int64_t value) { return eng::NumberFormat::N0(value); }
// Only exactly 1 takes the singular, so an empty figure reads "0 coins".
std::string Coins(std::int64_t coins) { return Count(coins) + (coins == 1 ? " coin" : " coins"); }

std::string Percent(double rate) {
    // The rate is a share of 1: 0.954 becomes "95.4 %".
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %%", rate * 100);
    return text;
}

// The same game is offered in more than one mode; the row says which.
std::string ModeOf(LevelScene game) {
    // The mode comes from the start of the enumerator's name, so renaming one can change its row;
    // a name with neither prefix counts as single hand.
    const std::string_view name = EnumName(game);
    if (name.starts_with("MULTIPLAY")) return "MULTI HAND";
    if (name.starts_with("MULTISTRIKE")) return "MULTI STRIKE";
    return "SINGLE HAND";
}

// Hundredths rounded to the nearest coin, also at the top of the range.
std::int64_t CoinsLost(const PlayFigures& f) { return f.holdCostCents / 100 + (f.holdCostCents % 100 >= 50 ? 1 : 0); }

void SetText(const eng::Ref<eng::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void ShowRow(const UIStatsPanel::GameRow& row, const PlayFigures* figures) {
    // A row without figures is hidden and keeps its old texts, which are rewritten before it shows
    // again.
    if (row.row) row.row->SetActive(figures != nullptr);
    if (!figures) return;
    SetText(row.txtName, MachineCtrl::GetLevelNameStr(figures->game));
    SetText(row.txtMode, ModeOf(figures->game));
    SetText(row.txtHands, Count(figures->hands));
    SetText(row.txtReturn, Percent(figures->ReturnSoFar()));
    SetText(row.txtBestWin, Count(figures->bestWin));
    SetText(row.txtWon, Count(figures->coinsWon));
}
}  // namespace

void UIStatsPanel::Awake() { instance() = this; }

void UIStatsPanel::OnDestroy() {
    if (instance() == this) instance() = nullptr;
}

void UIStatsPanel::Start() { gameObject().SetActive(false); }

void UIStatsPanel::ShowPanel(bool isTrue) {
    if (!isTrue) {
        PanelPop::Close(gameObject());
        PanelPop::PlayCloseClick();
        return;
    }
    // Refreshed before opening, so the panel appears with the present figures.
    Refresh();
    PanelPop::Open(*this);
}

void UIStatsPanel::ClosePanel() { ShowPanel(false); }

void UIStatsPanel::Refresh() {
    ShowConfirm(false);
    const std::vector<PlayFigures> games = PlayStats::Games();
    ShowTotals(!games.empty());
    // Rows past the last game are hidden, and games past the last row are not listed. The pointers
    // reach into the local vector, so they must not outlive this call.
    for (std::size_t i = 0; i < gameRows.size(); ++i) ShowRow(gameRows[i], i < games.size() ? &games[i] : nullptr);
    // Fitting depends on the texts, so it comes after all of them are written.
    FitColumns();
    if (btnReset) btnReset->SetInteractable(!games.empty());
}

// A column reads as one: its texts share the largest size at which each fits.
void UIStatsPanel::FitColumns() {
    if (gameRows.empty() || !gameRows.front().txtName || !gameRows.front().txtHands || !txtTotalFigures.front()) return;
    // The sizes the scene gave, taken before the first fit changes them: the most a fit may use.
    if (nameSize_ == 0) {
        // A size of 0 means not yet taken. Measuring again on a later refresh would take an
        // already fitted size as the limit, and the texts could never grow back.
        nameSize_ = gameRows.front().txtName->fontSize();
        figureSize_ = gameRows.front().txtHands->fontSize();
        totalSize_ = txtTotalFigures.front()->fontSize();
    }
    using Part = eng::Ref<eng::Text> GameRow::*;
    // Each pointer to member names one column across all rows. The mode text is not among them and
    // keeps its own size.
    for (const Part part : {&GameRow::txtName, &GameRow::txtHands, &GameRow::txtReturn, &GameRow::txtBestWin, &GameRow::txtWon}) {
        std::vector<eng::Text*> column;
        for (const GameRow& row : gameRows) column.push_back((row.*part).get());
        // The four figure columns are fitted separately but share one limit, the size of the first
        // row's hands text.
        eng::FitTogether(column, part == &GameRow::txtName ? nameSize_ : figureSize_);
    }
    std::vector<eng::Text*> totals;
    for (const auto& figure : txtTotalFigures) totals.push_back(figure.get());
    eng::FitTogether(totals, totalSize_);
}

void UIStatsPanel::ShowTotals(bool played) {
    SetText(txtTotals, played ? kAllGames : kNothingYet);
    const PlayFigures f = PlayStats::Totals();
    // The order must match the Figure enum, since both arrays are walked with the same index. The
    // last entry is rounded from hundredths: 1249 gives 12 coins, 1250 gives 13.
    const std::array<std::string, kFigures> shown{Count(f.hands),      Percent(f.ReturnSoFar()), Coins(f.bestWin),
                                                  Coins(f.coinsBet),   Coins(f.coinsWon),        Coins(CoinsLost(f))};
    for (std::size_t i = 0; i < txtTotalFigures.size(); ++i) {
        SetText(txtTotalFigures[i], played ? shown[i] : "");
        // The figure's parent is switched, so whatever else sits beside the number goes with it.
        if (txtTotalFigures[i] && txtTotalFigures[i]->gameObject().parent())
            txtTotalFigures[i]->gameObject().parent()->SetActive(played);
    }
}

void UIStatsPanel::OnBtnReset() { ShowConfirm(true); }

// The question takes the reset button's place.
void UIStatsPanel::ShowConfirm(bool isTrue) {
    if (objConfirm) objConfirm->SetActive(isTrue);
    if (btnReset) btnReset->gameObject().SetActive(!isTrue);
}

void UIStatsPanel::OnConfirmReset(bool isYes) {
    if (isYes) PlayStats::Reset();
    // Either answer ends here: Refresh takes the question away, and after YES it also shows the
    // emptied figures.
    Refresh();
}
