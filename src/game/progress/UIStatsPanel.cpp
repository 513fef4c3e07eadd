/*
 * Shows the stored play figures and lets the player wipe them after a yes-or-no question. Opening
 * the panel and answering the question both run Refresh, which reads PlayStats again and redraws
 * everything, so the texts follow a reset at once. The static instance refers to the panel that
 * woke last.
 */
#include "game/progress/UIStatsPanel.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cards/MachineCtrl.h"
#include "game/cards/MyExtension.h"
#include "game/presentation/PanelPop.h"
#include "game/progress/PlayStats.h"

eng::Ref<UIStatsPanel> UIStatsPanel::instance;

namespace {
std::string Coins(std::int64_t coins) { return MyExtension::ToString2(coins); }

std::string Percent(double rate) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %%", rate * 100);
    return text;
}

// Two lines of figures under a name.
std::string Describe(const std::string& name, const PlayFigures& f) {
    // Adding 50 before the division rounds a hold cost of zero or more to the nearest coin: 149
    // cents gives 199 / 100 = 1, while 150 cents gives 2.
    return name + "\n" + "Hands " + Coins(f.hands) + "    Return " + Percent(f.ReturnSoFar()) + "    Best win " +
           Coins(f.bestWin) + "\n" + "Bet " + Coins(f.coinsBet) + "    Won " + Coins(f.coinsWon) +
           "    Lost to weaker holds " + Coins((f.holdCostCents + 50) / 100);
}

void SetText(const eng::Ref<eng::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

void UIStatsPanel::Awake() { instance = this; }

void UIStatsPanel::OnDestroy() {
    // Cleared only while it still refers to this panel, so a later panel that has taken the place
    // stays registered.
    if (instance == this) instance = nullptr;
}

void UIStatsPanel::Start() { gameObject().SetActive(false); }

void UIStatsPanel::ShowPanel(bool isTrue) {
    if (!isTrue) {
        PanelPop::Close(gameObject());
        PanelPop::PlayCloseClick();
        return;
    }
    Refresh();
    PanelPop::Open(*this);
}

void UIStatsPanel::ClosePanel() { ShowPanel(false); }

void UIStatsPanel::Refresh() {
    // Withdraws the question first, so an unanswered one does not reappear when the panel is
    // opened again.
    ShowConfirm(false);
    const std::vector<PlayFigures> games = PlayStats::Games();
    SetText(txtTotals, games.empty() ? kNothingYet : Describe("ALL GAMES", PlayStats::Totals()));
    // Rows beyond the games played are blanked, which also removes their old text after a reset.
    for (std::size_t i = 0; i < txtGames.size(); ++i)
        SetText(txtGames[i], i < games.size() ? Describe(MachineCtrl::GetLevelNameStr(games[i].game), games[i]) : "");
    if (btnReset) btnReset->SetInteractable(!games.empty());
}

void UIStatsPanel::OnBtnReset() { ShowConfirm(true); }

// The question takes the reset button's place.
void UIStatsPanel::ShowConfirm(bool isTrue) {
    if (objConfirm) objConfirm->SetActive(isTrue);
    if (btnReset) btnReset->gameObject().SetActive(!isTrue);
}

void UIStatsPanel::OnConfirmReset(bool isYes) {
    if (isYes) PlayStats::Reset();
    Refresh();
}
