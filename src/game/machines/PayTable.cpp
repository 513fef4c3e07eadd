/*
 * Fills a game's pay table, marks the bet column and the winning row, and shows the expected
 * return. ResetPayTable loads the rows into dicWin, writes them to the Pay views, hides the spare
 * views and fits the column markers to the rows in use. In NormalPlay the five columns are credits
 * at bet levels 1 to 5; in the other modes they are coins at the chosen bet and the next four
 * rungs. The return line follows the same split: BestPlayReturns for NormalPlay, TableStrategy
 * otherwise.
 */
#include "game/machines/PayTable.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "game/strategy/BestPlayReturns.h"
#include "game/poker/BetLadder.h"
#include "game/machines/MachineCtrl.h"
#include "game/cards/MyExtension.h"
#include "game/machines/Pay.h"
#include "game/poker/PayTableCatalogue.h"
#include "game/machines/Win.h"
#include "game/machines/TableStrategy.h"
#include "game/presentation/PanelPop.h"

namespace {
// The first of the five columns is the chosen bet, which leaves four for the rungs above it.
constexpr int kNextBets = 4;

// Without a machine the table shows credits, as the single-hand machine does.
PlayMode CurrentMode() {
    const MachineCtrl* ctrl = MachineCtrl::instance().get();
    return ctrl ? ctrl->CurPlayMode() : PlayMode::NormalPlay;
}

std::int64_t ChooseBet() {
    return MachineCtrl::instance() ? MachineCtrl::instance()->ChooseBet() : BetLadder::kStartBet;
}

// The bet k rungs up the ladder; from the bottom rung when there is no bet panel.
std::int64_t NextBet(int k) {
    if (MachineCtrl::instance()) return MachineCtrl::instance()->NextBet(k);
    // k is not checked against the ladder; the callers here pass 1 to kNextBets.
    return BetLadder::kRungs[static_cast<std::size_t>(k)];
}

// "99.54 %"
std::string Percent(double rate, int decimals) {
    char text[32];
    // The rate is a fraction: 0.9954 with 2 decimals gives "99.54 %". The precision comes from the
    // argument through "%.*f", and "%%" prints the sign itself.
    std::snprintf(text, sizeof text, "%.*f %%", decimals, rate * 100);
    return text;
}

std::string RulesThatLowerIt(PlayMode mode, CardType wildType) {
    const bool wild = wildType != CardType::None;
    if (mode == PlayMode::MultiPlay)
        return wild ? "Lower than one hand: a wild card is set aside 1 time in 3, and an extra hand that wins is "
                      "dealt again 1 time in 2."
                    : "Lower than one hand: an extra hand that wins is dealt again 1 time in 2.";
    // Modes other than MultiPlay all get this wording, so the function is not meant for
    // NormalPlay; ShowReturn and Update keep that mode away from it.
    return wild ? "Lower than one hand: a wild card that comes up is dealt again 1 time in 2."
                : "No rule of this machine lowers the odds; the ladder doubles each level's pays.";
}

// "Return in this mode: 79.4 %", or for a simulated figure
// "Return in this mode: about 56.6 % (very likely between 56.3 % and 57.0 %)".
std::string ModeReturnText(const ModeReturnFigure& figure) {
    const ReturnEstimate& e = figure.estimate;
    if (figure.exact) return "Return in this mode: " + Percent(e.mean, 1);
    return "Return in this mode: about " + Percent(e.mean, 1) + " (very likely between " + Percent(e.low, 1) + " and " +
           Percent(e.high, 1) + ")";
}

// These two levels are screens without a pay table of their own, so loading and the return line
// skip them.
bool IsScene(LevelScene level) { return level == LevelScene::StartScene || level == LevelScene::LobbyScene; }
}  // namespace

void PayTable::Awake() {
    pays.clear();
    for (Pay* row : gameObject().GetComponentsInChildren<Pay>(true)) pays.emplace_back(row);
    rowLayout_ = gameObject().GetComponentInChildren<eng::VerticalLayoutGroup>(true);
    // Remembers the first row's font sizes at creation, so later fits start from the scene's sizes
    // and not from a size already reduced.
    if (pays.empty() || !pays.front() || !pays.front()->txtName || !pays.front()->txtBet1) return;
    nameSize_ = pays.front()->txtName->fontSize();
    amountSize_ = pays.front()->txtBet1->fontSize();
}

bool PayTable::LoadPayTable(LevelScene level) {
    const PayTableCatalogue::Builder builder = PayTableCatalogue::GetBuilder(level);
    // A level without a builder leaves dicWin and wildType as they were.
    if (!builder) return false;
    GameTable table = builder();
    dicWin = std::move(table.rows);
    wildType = table.wild;
    return true;
}

void PayTable::ResetPayTable(LevelScene level) {
    // Runs before the level test, so the highlights go out even when the new level is not a game.
    CloseAllwinMask();
    if (IsScene(level)) return;
    // level_ moves only with a successful load, so the return line always speaks of the game whose
    // rows are held.
    if (LoadPayTable(level)) level_ = level;
    // The number of rows used drives both the hiding of the rest and the height of the markers.
    const int filled = UpdatePays();
    HideRowsFrom(filled);
    RecomputeRowLayout();
    FitColumnsToRows(filled);
    if (txtLevelName) txtLevelName->SetText(MachineCtrl::GetLevelNameStr(level));
    if (txtGameName) txtGameName->SetText(MachineCtrl::GetLevelNameStr(level));
    SetBetIdBg();
}

int PayTable::UpdatePays() {
    const bool credits = CurrentMode() == PlayMode::NormalPlay;
    int i = 0;
    // The pays are bound by reference because the multi modes write their coin columns back into
    // dicWin.
    for (auto& [type, e] : dicWin) {
        if (i >= static_cast<int>(pays.size())) break;
        Pay* row = pays[static_cast<std::size_t>(i)].get();
        // Counted before the null test, so i stays a position in pays and an empty slot uses up
        // its hand.
        ++i;
        if (!row) continue;
        row->gameObject().SetActive(true);
        if (credits) {
            row->SetPay(type, wildType, e[0], e[1], e[2], e[3], e[4]);
            continue;
        }
        // The multi modes pay at level 1 only, so the other columns may show coins instead.
        const std::int64_t c = e[0];
        // The products start from e[0], which is never overwritten, so filling the table again
        // does not multiply twice. A pay of 50 credits with a next bet of 20 shows 1000 coins.
        for (int k = 1; k <= kNextBets; ++k) e[static_cast<std::size_t>(k)] = c * NextBet(k);
        // The first column's coins go only to the view; storing them in e[0] would spoil the base
        // for the next call.
        row->SetPay(type, wildType, c * ChooseBet(), e[1], e[2], e[3], e[4]);
    }
    FitRowType(i);
    ShowBetHeads();
    return i;
}

void PayTable::ShowBetHeads() {
    for (std::size_t k = 0; k < txtBetHeads.size(); ++k) {
        eng::Text* head = txtBetHeads[k].get();
        if (!head) continue;
        // Uses the same bets as the columns in UpdatePays, so each head matches the amounts
        // beneath it.
        const std::int64_t bet = k == 0 ? ChooseBet() : NextBet(static_cast<int>(k));
        head->SetText(eng::NumberFormat::N0(bet));
        if (!eng::FitsAt(*head, head->fontSize())) head->SetText(MyExtension::ToShortForm(bet));
    }
}

// The markers and lines run from the first row filled to the last, stacked
// from the top or in the middle as the rows are.
void PayTable::FitColumnsToRows(int filled) {
    if (pays.empty() || !pays.front()) return;
    // Takes all rows to be as tall as the first: 9 rows of 40 make 360.
    const float height = pays.front()->gameObject().rectSize().y * static_cast<float>(filled);
    const bool fromTop = rowLayout_ && rowLayout_->childAlignment() == eng::TextAnchor::UpperCenter;
    for (const eng::Ref<eng::SceneObject>& holder : {transBetBgParent, transDividers}) {
        if (!holder) continue;
        // With the holder 500 high and the rows 360, y is 250 - 180 = 70, so a centred column
        // reaches from 250, the holder's top, down to -110. Rows stacked in the middle need no
        // shift.
        const float y = fromTop ? holder->rectSize().y / 2 - height / 2 : 0;
        for (const auto& column : holder->children()) {
            column->SetSizeDelta({column->sizeDelta().x, height});
            column->SetAnchoredPosition({column->anchoredPosition().x, y});
        }
    }
}

void PayTable::FitRowType(int filled) {
    // Without a size taken in Awake there is nothing to fit from, so the texts stay as they are.
    if (nameSize_ <= 0) return;
    std::vector<eng::Text*> names, amounts;
    for (int i = 0; i < filled; ++i) {
        Pay* row = pays[static_cast<std::size_t>(i)].get();
        if (!row) continue;
        // Shortening comes before the shared fit, so one long figure does not force small type on
        // all the amounts.
        row->ShortenWhatDoesNotFit(amountSize_);
        names.push_back(row->txtName.get());
        for (eng::Text* amount : row->BetTexts()) amounts.push_back(amount);
    }
    // Names and amounts are fitted as separate groups, so a long hand name does not shrink the
    // figures.
    eng::FitTogether(names, nameSize_);
    eng::FitTogether(amounts, amountSize_);
}

void PayTable::HideRowsFrom(int first) {
    for (std::size_t i = static_cast<std::size_t>(first); i < pays.size(); ++i)
        if (pays[i]) pays[i]->gameObject().SetActive(false);
}

void PayTable::RecomputeRowLayout() {
    if (!rowLayout_) return;
    rowLayout_->SetEnabled(false);
    rowLayout_->SetEnabled(true);
}

void PayTable::SetBetIdBg() {
    const int betId = MachineCtrl::instance() ? MachineCtrl::instance()->curBetId : 0;
    // Bet level 3 shows the marker at index 2; level 0, without a controller, shows none.
    for (std::size_t i = 0; i < imgBetBgs.size(); ++i)
        if (imgBetBgs[i]) imgBetBgs[i]->gameObject().SetActive(betId == static_cast<int>(i) + 1);
    // The NormalPlay return depends on the bet level, so it is refreshed along with the marker.
    ShowReturn();
}

void PayTable::ShowReturn() {
    if (!txtReturn || IsScene(level_)) return;
    if (CurrentMode() != PlayMode::NormalPlay) return ShowModeReturn();
    const int betId = MachineCtrl::instance() ? MachineCtrl::instance()->curBetId : 1;
    // The clamp keeps the level within the five columns: a level of 0 is looked up as 1.
    const std::optional<double> rate = BestPlayReturns::Of(level_, std::clamp(betId, 1, 5));
    txtReturn->SetText(rate ? "Return with best play: " + Percent(*rate, 2) : "");
    if (txtReturnRules) txtReturnRules->SetText("");
}

// The figure is worked out a slice of each frame from the moment the game opens; the open panel follows it.
void PayTable::Update() {
    // Repeats ShowReturn's tests because ShowModeReturn writes to txtReturn without checking it.
    if (txtReturn && !IsScene(level_) && CurrentMode() != PlayMode::NormalPlay) ShowModeReturn();
}

void PayTable::ShowModeReturn() {
    const PlayMode mode = CurrentMode();
    const std::optional<ModeReturnFigure> figure = TableStrategy::ModeReturn(level_, mode, handsInPlay);
    const std::string line = figure ? ModeReturnText(*figure) : "Return in this mode: \u2026";
    txtReturn->SetText(line);
    if (txtReturnRules) txtReturnRules->SetText(RulesThatLowerIt(mode, wildType));
}

Pay* PayTable::OnCheckWin(const Win& win) {
    // A win of no coins leaves before the masks are cleared, so a highlight already showing stays.
    if (win.winCoins == 0) return nullptr;
    CloseAllwinMask();
    for (const eng::Ref<Pay>& row : pays) {
        if (!row || row->winType != win.winType) continue;
        // Only NormalPlay lights the row here; in the other modes the caller gets the row unlit.
        // The pointer is borrowed from pays, and null means that no row shows this kind of win.
        if (CurrentMode() == PlayMode::NormalPlay) row->ShowWinState(true);
        return row.get();
    }
    return nullptr;
}

void PayTable::CloseAllwinMask() {
    for (const eng::Ref<Pay>& row : pays)
        if (row) row->ShowWinState(false);
}

void PayTable::ShowPanel(bool isTrue) {
    if (isTrue) {
        PanelPop::Open(*this);
        // The chosen bet may have changed while the panel was closed, so the amounts and the
        // return line are written again at each opening. The rows themselves are not reloaded;
        // only ResetPayTable does that.
        UpdatePays();
        ShowReturn();
        return;
    }
    PanelPop::Close(gameObject());
    PanelPop::PlayCloseClick();
}

void PayTable::ClosePanel() { ShowPanel(false); }
