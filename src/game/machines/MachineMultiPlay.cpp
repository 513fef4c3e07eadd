/*
 * Plays a round of several hands that grow from one deal: the player holds cards on the main hand,
 * the extra hands copy those holds, and each hand in play gets its own draw. The cards are settled
 * in a RoundRecord, by CheckToDeal for the deal and by FixDraw for the draw, and the routines
 * DealAnim and DrawAnim then reveal what it holds. Along the way dealState goes from WaitDraw to
 * Draw to Idle. CheckCardsWin names, colours and tallies the hands as they finish, while DrawOver
 * works out the payment from the record.
 */
#include "game/machines/MachineMultiPlay.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/services/Log.h"
#include "engine/services/StateReport.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/machines/MachineCtrl.h"
#include "game/machines/MyCard.h"
#include "game/cards/MyColor.h"
#include "game/cards/MyExtension.h"
#include "game/machines/PayTable.h"
#include "game/machines/ExtraCardsGroup.h"
#include "game/machines/DealSpeed.h"
#include "game/machines/MachineParts.h"
#include "game/machines/MultiPlayResultPanel.h"
#include "game/progress/GameData.h"
#include "game/progress/UIChooseBetPanel.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundNames.h"

namespace parts = machine_parts;

void MachineMultiPlay::Awake() {
    FindParts();
    eng::StateReport::Register(*this, "hands", [this] { return std::to_string(hands); });
}

void MachineMultiPlay::FindParts() {
    const std::vector<MyCard*> found = gameObject().GetComponentsInChildren<MyCard>(true);
    listExtraCards.clear();
    // The cards are found as one flat list and cut into hands: the first group is the main hand,
    // the later ones extra hands. An incomplete group at the end is left out, so with five cards
    // to a hand 12 cards give the main hand, one extra hand and two unused cards. The order of the
    // cards in the scene therefore matters.
    for (std::size_t i = 0; i + kHandSize <= found.size(); i += kHandSize) {
        Hand hand;
        for (std::size_t p = 0; p < hand.size(); ++p) hand[p] = found[i + p];
        if (i == 0)
            cards = hand;
        else
            listExtraCards.push_back(hand);
    }
    extraCardsGroup.clear();
    for (ExtraCardsGroup* frame : gameObject().GetComponentsInChildren<ExtraCardsGroup>(true))
        extraCardsGroup.emplace_back(frame);
    FindTableParts();
    resultPanel = gameObject().GetComponentInChildren<MultiPlayResultPanel>(true);
}

std::vector<MyCard*> MachineMultiPlay::CardsInPlay() const { return parts::CardsOf(cards); }

void MachineMultiPlay::TotalBet(std::int64_t value) {
    totalBet = value;
    parts::SetText(txtTotalBet, MyExtension::ToString2(value));
}

// A chosen bet of 5 coins at multiplier 1 with 10 hands costs 50.
std::int64_t MachineMultiPlay::DealCost() const { return Ctrl().CurBetCoins() * hands; }

void MachineMultiPlay::ResetTable(LevelScene level) {
    Subscribe();
    // Sets the number of hands before the total bet is shown, which multiplies by it, and before
    // the pay table is reset, which has then already been given handsInPlay.
    OnBtnHands(kHandsAtOpen);
    UpdateTotalBet(Ctrl().ChooseBet());
    ShowAllCards(false);
    for (MyCard* card : CardsInPlay()) card->OnMachineInit();
    if (payTable) {
        payTable->ResetPayTable(level);
        payTable->gameObject().SetActive(false);
    }
    if (resultPanel) resultPanel->ShowResults(false);
}

void MachineMultiPlay::Subscribe() {
    // Old subscriptions go first, so resetting the table twice without an exit does not leave a
    // bet change handled twice.
    Unsubscribe();
    if (UIChooseBetPanel* panel = Ctrl().chooseBetPanel.get())
        betSubscription_ = panel->del_updateChooseBet.Subscribe([this](std::int64_t bet) { UpdateTotalBet(bet); });
    exitSubscription_ = Ctrl().del_onMachineExit.Subscribe([this] { OnMachineExit(); });
}

void MachineMultiPlay::Unsubscribe() {
    betSubscription_.Reset();
    exitSubscription_.Reset();
}

void MachineMultiPlay::OnMachineExit() { Unsubscribe(); }

// Takes -1 as "the next count in the list" and any other number as the count itself. A number that
// is not in listHands changes nothing. An accepted count passes through the caption, pay table,
// total bet, visible hands and grid, and then clears the last round, because its cards and wins
// belong to the old count.
void MachineMultiPlay::OnBtnHands(int n) {
    if (n == -1) {
        const auto at = std::find(listHands.begin(), listHands.end(), hands);
        const int i = at == listHands.end() ? -1 : static_cast<int>(at - listHands.begin());
        eng::Log::Info(std::to_string(i));
        // The last entry wraps to the first: with four counts, (3 + 1) % 4 = 0. A current count
        // that is not listed has i = -1 and so also leads to entry 0. listHands must not be empty.
        const int next = (i + 1) % static_cast<int>(listHands.size());
        // The clip of the count chosen: bet1 for 5 hands up to bet4 for 25.
        SoundManager::PlayIfRunning(sound::kBetClips[static_cast<std::size_t>(next)]);
        hands = listHands[static_cast<std::size_t>(next)];
    } else if (std::find(listHands.begin(), listHands.end(), n) != listHands.end()) {
        hands = n;
    } else {
        eng::Log::Info("no table of " + std::to_string(n) + " hands; keeping " + std::to_string(hands));
        return;
    }
    if (eng::Text* caption = parts::CaptionOf(btnHands)) caption->SetText("HANDS " + std::to_string(hands));
    if (payTable) payTable->handsInPlay = hands;
    UpdateTotalBet(Ctrl().ChooseBet());
    ShowHandsInPlay();
    LayOutGrid();
    ShowAllCards(false);
    ClearLastRound();
}

// A new count of hands starts from a clear table: no holds, no win name, no tally.
void MachineMultiPlay::ClearLastRound() {
    for (MyCard* card : CardsInPlay()) card->IsHeld(false);
    parts::SetText(txtStateTip, "");
    if (resultPanel) resultPanel->ShowResults(false);
}

// The main hand is not in listExtraCards, hence the - 1: for 5 hands the holders 0 to 3 are shown.
// The whole holder is switched, found through the hand's first card, so a hand without that card
// is skipped.
void MachineMultiPlay::ShowHandsInPlay() {
    for (std::size_t k = 0; k < listExtraCards.size(); ++k)
        if (listExtraCards[k][0])
            if (eng::SceneObject* holder = listExtraCards[k][0]->gameObject().parent())
                holder->SetActive(static_cast<int>(k) < hands - 1);
}

// The column count follows the place in the list, not the number itself: the first count gets 2
// columns, the second 3 and so on. A count that is not listed gets one column more than the last
// entry.
int MachineMultiPlay::ColumnsFor(int handCount, std::span<const int> handCounts) {
    const auto at = std::find(handCounts.begin(), handCounts.end(), handCount);
    return static_cast<int>(at - handCounts.begin()) + 2;
}

float MachineMultiPlay::GridScaleFor(int columns) {
    // Two columns would come out at 1.9, too small for the four big hands of a 5-hand game.
    if (columns == 2) return kGridBaseScale;
    return kGridBaseScale - kGridScalePerColumn * static_cast<float>(columns);
}

void MachineMultiPlay::LayOutGrid() {
    // Set before the early returns below, because ExtraDrawOrder needs the column count even when
    // there is no grid to lay out.
    extraCardCol = ColumnsFor(hands, listHands);
    if (!LittleCards) return;
    auto* grid = LittleCards->GetComponentInChildren<eng::GridLayoutGroup>(true);
    if (!grid) return;
    grid->SetConstraint(eng::GridLayoutGroup::Constraint::FixedColumnCount, extraCardCol);
    grid->gameObject().SetLocalScale(GridScaleFor(extraCardCol));
}

void MachineMultiPlay::UpdateTotalBet(std::int64_t chooseBet) {
    parts::SetText(txtBet, MyExtension::ToString2(chooseBet));
    TotalBet(chooseBet * hands);
}

void MachineMultiPlay::UpdateUI() {
    const UIChooseBetPanel* panel = Ctrl().chooseBetPanel.get();
    // Clickable unless the panel reports the maximum bet, so with no panel the button stays
    // enabled.
    parts::SetClickable(btnMaxBet, !(panel && panel->CheckMaxBet()));
}

// Cleared before the press acts: a draw with every card held settles the main hand before it returns.
void MachineMultiPlay::ClearForPress() {
    TableMachine::ClearForPress();
    // A press in WaitDraw is the draw, the moment at which the holds are final.
    if (Ctrl().dealState == DealState::WaitDraw) CountHoldCost(hands, 0, false);
    // Win colours are chosen by looking back through this list, so it must start empty for each
    // round.
    listTotalWin.clear();
    if (resultPanel) resultPanel->ShowResults(false);
}

void MachineMultiPlay::CheckToDeal() {
    const std::int64_t cost = DealCost();
    GameData* data = DataCovering(cost);
    // Without data that covers the cost the press ends here, before a card is drawn or a record
    // made.
    if (!data) return;
    parts::CountTo(txtWinCoins, 0);
    for (MyCard* card : CardsInPlay()) card->IsHeld(false);
    poker::RoundRecord round = NewRound();
    round.hands = hands;
    // The cards are drawn into the record, which is handed over with the charge; the animation
    // started afterwards has no say in which cards come.
    round.dealt = FreshDealer().Deal();
    ChargeRound(*data, cost, hands, std::move(round));
    StartDealing(DealAnim());
    SetClickable(false);
}

eng::Routine MachineMultiPlay::DealAnim() {
    ShowAllCards(false);
    co_await TurnUpDealt(CardsInPlay(), kDealCardSeconds);
    // The machine's own DealOver comes first, so the state is already WaitDraw when the controller
    // lowers the mask and taps reach the table again.
    DealOver();
    Ctrl().DealOver();
}

void MachineMultiPlay::DealOver() {
    if (const std::string name = ShowDealtWin(); !name.empty()) parts::SetText(txtStateTip, name);
    Ctrl().dealState = DealState::WaitDraw;
}

void MachineMultiPlay::ShowResumedRound() {
    // Must come first, since setting the count turns the cards down and releases the holds. The
    // dealt hand is laid next, because CopyHold copies its faces from the main cards. The
    // controller's DealOver is not called, as no deal sequence has raised the mask.
    OnBtnHands(round()->hands);
    LayDealtHand();
    for (int p = 0; p < kHandSize; ++p) CopyHold(round()->held[static_cast<std::size_t>(p)], p);
    DealOver();
}

void MachineMultiPlay::OnCardHeld(bool isHeld, int cardPosIndex) {
    CopyHold(isHeld, cardPosIndex);
    TableMachine::OnCardHeld(isHeld, cardPosIndex);
}

// Brings one position of the extra hands in line with the main hand. A held card is copied and
// turned face up; a released one is turned down and no longer marked as held. Positions outside
// the hand are ignored.
void MachineMultiPlay::CopyHold(bool isHeld, int cardPosIndex) {
    if (cardPosIndex < 0 || cardPosIndex >= kHandSize) return;
    const auto p = static_cast<std::size_t>(cardPosIndex);
    for (Hand& hand : listExtraCards) {
        MyCard* copy = hand[p].get();
        if (!copy) continue;
        if (isHeld && cards[p]) copy->ResetCard(cards[p]->cardData, false);
        ShowExtraCard(*copy, isHeld);
        copy->IsHeld(isHeld);
    }
}

poker::CardRule MachineMultiPlay::Rule() const {
    return {Ctrl().wildType, kWildRedrawOdds, [] { eng::Log::Info(kWildRedrawLog); }};
}

poker::MultiHandDraw MachineMultiPlay::ExtraHands(const poker::HandJudge& judge) {
    return poker::MultiHandDraw(listDealCards, chance_, Rule(), judge);
}

// The extra hands' fills come after the main hand's draw, in the order they are shown.
void MachineMultiPlay::FixDraw(poker::RoundRecord& round) {
    round.drawn = DrawHand(round);
    const auto extraHands = static_cast<std::size_t>(std::max(hands - 1, 0));
    const WinJudge judge = Judge();
    round.extraDrawn = ExtraHands(judge).FillExtraHands(*round.dealt, round.held, ExtraDrawOrder(), extraHands);
}

eng::Routine MachineMultiPlay::DrawAnim() {
    Ctrl().dealState = DealState::Draw;
    TurnDownCardsToDraw();
    co_await DrawMainHand();
    // The hands are shown one after another, each waiting for the one before. j is an index into
    // listExtraCards as well as into the record's extraDrawn.
    for (std::size_t j : ExtraDrawOrder()) co_await DrawExtraHand(j);
    co_await DealSpeed::Pause(0);
    DrawOver();
    Ctrl().DrawOver();
}

bool MachineMultiPlay::IsHeldPosition(std::size_t p) const { return cards[p] && cards[p]->IsHeld(); }

void MachineMultiPlay::TurnDownCardsToDraw() {
    parts::TurnDownUnheld(CardsInPlay());
    for (const Hand& hand : listExtraCards)
        for (MyCard* card : parts::CardsOf(hand))
            if (!card->IsHeld()) ShowExtraCard(*card, false);
}

eng::Routine MachineMultiPlay::DrawMainHand() {
    const std::vector<MyCard*> mainHand = CardsInPlay();
    co_await TurnUpDrawn(mainHand, kDrawCardSeconds);
    // The main hand is checked without a frame; its win name goes to the tip line instead.
    if (const Win mainWin = CheckCardsWin(mainHand, false); mainWin.winType != WinType::NONE)
        parts::SetText(txtStateTip, MachineCtrl::GetPayStr(mainWin.winType));
}

// FixDraw fills the hands in this order and DrawAnim reveals them in it, so the count of hands and
// the columns must not change between the two.
std::vector<std::size_t> MachineMultiPlay::ExtraDrawOrder() const {
    return poker::MultiHandDraw::DrawOrder(hands, extraCardCol, listExtraCards.size());
}

eng::Routine MachineMultiPlay::DrawExtraHand(std::size_t j) {
    const poker::RoundRecord* fixed = round();
    // A hand with no entry in the record keeps its cards as they are.
    if (!fixed || j >= fixed->extraDrawn.size()) co_return;
    const std::vector<CardPtr> fill = parts::FacesOf(Ctrl(), fixed->extraDrawn[j]);
    const Hand& hand = listExtraCards[j];
    for (std::size_t p = 0; p < hand.size(); ++p) {
        // Held positions already show the main hand's card, copied by CopyHold, so they are
        // neither redrawn nor given a pause. fill is still indexed by position, not by the number
        // of cards drawn.
        if (!hand[p] || IsHeldPosition(p)) continue;
        hand[p]->ResetCard(fill[p], true);
        co_await DealSpeed::Pause(kExtraCardSeconds);
    }
    CheckCardsWin(parts::CardsOf(hand), true);
}

// True takes the next card from the main hand's deck; false draws one by the rules for extra
// hands.
CardPtr MachineMultiPlay::GetRandCardData(bool isFromSamePoker) {
    if (isFromSamePoker) return TakeFromDeck();
    const WinJudge judge = Judge();
    return parts::FaceOf(Ctrl(), ExtraHands(judge).ExtraCard());
}

Win MachineMultiPlay::CheckCardsWin(std::span<MyCard* const> checkCards, bool isShowWinFrame) {
    ExtraCardsGroup* frame = isShowWinFrame && !checkCards.empty() ? FrameOf(*checkCards.front()) : nullptr;
    // CheckWin must run before GetMaxWin, which is given no cards and works on the wins of the
    // latest evaluation. A hand without a win gets its dimming mask here, if it has a frame, and
    // returns an empty win.
    if (!payTable || Win::CheckWin(checkCards).empty()) {
        if (frame && frame->objCardsMask) frame->objCardsMask->SetActive(true);
        return {};
    }
    Win win = Win::GetMaxWin(*payTable);
    // The colour is looked up before the win joins listTotalWin; otherwise the search would find
    // the new win itself and return its unset colour.
    win.winColor = ColorOfNewWin(win.winType);
    listTotalWin.push_back(win);
    if (resultPanel) resultPanel->AddResult(win);
    if (!isShowWinFrame)
        SoundManager::PlayIfRunning(sound::names::kDealWin);
    else if (frame)
        frame->GroupWin(win);
    return win;
}

// Gives the same kind of win the same colour throughout a round. The first kind is yellow; a later
// new kind takes the palette entry numbered by how many different kinds came before it, so after a
// pair of distinct kinds the third takes entry 2, wrapping round when the palette runs out.
eng::Color MachineMultiPlay::ColorOfNewWin(WinType winType) const {
    std::vector<WinType> kinds;
    for (const Win& earlier : listTotalWin) {
        if (earlier.winType == winType) return earlier.winColor;
        if (std::find(kinds.begin(), kinds.end(), earlier.winType) == kinds.end()) kinds.push_back(earlier.winType);
    }
    if (kinds.empty()) return MyColor::yellow;
    return MyColor::extraGroupColor[kinds.size() % MyColor::extraGroupColor.size()];
}

ExtraCardsGroup* MachineMultiPlay::FrameOf(const MyCard& card) const {
    const eng::SceneObject* holder = card.gameObject().parent();
    if (!holder) return nullptr;
    // The holder's place among its siblings picks the frame, so holders and frames must stand in
    // the same order in the scene. A place beyond the last frame gives null, which the caller
    // accepts.
    const auto k = static_cast<std::size_t>(holder->siblingIndex());
    return k < extraCardsGroup.size() ? extraCardsGroup[k].get() : nullptr;
}

void MachineMultiPlay::DrawOver() {
    MachineCtrl& ctrl = Ctrl();
    ctrl.dealState = DealState::Idle;
    SetClickable(true);
    UpdateUI();
    parts::SetDealButton(btnDeal, "DEAL");
    Win total;
    if (const poker::RoundRecord* fixed = round(); fixed && fixed->drawn)
        total.winCoins = poker::MultiHandDraw::RoundWin(*fixed->drawn, fixed->extraDrawn, Judge());
    // Called for a win of 0 as well, so a losing round is also brought to its end before the
    // game-over text is set.
    EndRoundPaying(total.winCoins);
    if (total.winCoins <= 0 || !GameData::instance()) {
        parts::SetText(txtStateTip, kGameOver);
        return;
    }
    parts::CountTo(txtWinCoins, total.winCoins);
    // The win over all hands is measured against the cost of all hands: a round that cost 50 coins
    // needs 250 for the big-win panel.
    ctrl.CheckBigWin(total, DealCost());
    SoundManager::PlayIfRunning(sound::names::kMultiPlayWin);
}

std::vector<eng::Button*> MachineMultiPlay::Controls() const {
    return {btnChooseBet.get(), btnHands.get(), btnMaxBet.get(), btnDeal.get()};
}

// Turns all cards up or down, releases the extra hands and resets their frames. The holds of the
// main hand are left alone; callers that need them gone release them separately.
void MachineMultiPlay::ShowAllCards(bool isTrue) {
    for (MyCard* card : CardsInPlay()) card->ShowFace(isTrue);
    for (const Hand& hand : listExtraCards)
        for (MyCard* card : parts::CardsOf(hand)) {
            ShowExtraCard(*card, isTrue);
            card->IsHeld(false);
        }
    for (const eng::Ref<ExtraCardsGroup>& frame : extraCardsGroup)
        if (frame) frame->ResetGroup();
}

void MachineMultiPlay::ShowExtraCard(MyCard& card, bool isTrue) { card.ShowFace(isTrue); }
