/*
 * Carries a poker round from the press that starts it to its pay. Deal acts on dealState: when
 * idle it begins a round, when waiting for the draw it fixes the drawn cards and plays them out,
 * and while cards move it hurries them and keeps the press for SequenceOver. round_ is the
 * authority on the hand: holds are copied into it from the table, it is saved after each such
 * change, and the cards turned up are read back from it. Charge and pay each share a settings
 * transaction with the change to the stored round.
 */
#include "game/machines/TableMachine.h"

#include <algorithm>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/services/SettingsTransaction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/machines/MachineCtrl.h"
#include "game/machines/MyCard.h"
#include "game/machines/Pay.h"
#include "game/machines/PayTable.h"
#include "game/machines/Win.h"
#include "game/machines/DealSpeed.h"
#include "game/machines/MachineParts.h"
#include "game/machines/StoredRound.h"
#include "game/progress/GameData.h"
#include "game/strategy/CardCode.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundNames.h"

MachineCtrl& TableMachine::Ctrl() { return *MachineCtrl::instance(); }

PayTable* TableMachine::GetPayTable() { return payTable.get(); }

void TableMachine::ShowMachine(bool isTrue) { gameObject().SetActive(isTrue); }

void TableMachine::Start() { gameObject().SetLocalPosition({0, 0}); }

void TableMachine::Update() { holdCosts_.ValueWaiting(); }

void TableMachine::CountHoldCost(int hands, int strikeLevel, bool freePass) {
    // A draw fixed before the program ended was counted then.
    if (round() && round()->drawn) return;
    const MachineCtrl& ctrl = Ctrl();
    ModeHoldCosts::Hold hold{ctrl.curLevel, playMode, {}, 0, hands, strikeLevel, freePass, ctrl.ChooseBet()};
    const std::vector<MyCard*> cards = CardsInPlay();
    if (cards.size() != static_cast<std::size_t>(kHandSize)) return;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (!cards[i]->cardData) return;
        hold.dealt[i] = MakeCardCode(cards[i]->cardData->cardType, cards[i]->cardData->cardTypeOf4);
        // Bit i stands for card i: holding the first and third cards gives binary 101, or 5.
        if (cards[i]->IsHeld()) hold.held |= 1u << i;
    }
    // Only the test tool's forced hands can repeat a card, and no deck deals those.
    FiveCodes sorted = hold.dealt;
    // Sorting puts equal codes side by side for adjacent_find; it works on a copy because the bits
    // in held refer to the order in dealt.
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return;
    holdCosts_.Add(hold);
}

void TableMachine::ResetMachine(LevelScene level) {
    StopAllCoroutines();
    DealSpeed::Hurry(false);
    pressPending_ = false;
    // Drops the round from memory only; this line leaves the stored copy in place.
    round_.reset();
    Ctrl().ShowGameMask(false);
    machine_parts::SetText(txtStateTip, "");
    machine_parts::SetText(txtWinCoins, "0");
    BindButtons();
    SetClickable(true);
    machine_parts::SetDealButton(btnDeal, "DEAL");
    ResetTable(level);
}

void TableMachine::Deal() {
    if (IsMoving()) {
        DealSpeed::Hurry(true);
        pressPending_ = true;
        return;
    }
    MachineCtrl& ctrl = Ctrl();
    if (ctrl.dealState == DealState::WaitDraw) {
        {
            eng::SettingsTransaction step;  // the hold's statistics go with the fixed draw
            ClearForPress();
            FixTheDraw();
        }
        SetClickable(false);
        if (payTable) payTable->CloseAllwinMask();
        ctrl.StartDraw();
        StartCoroutine(DrawAnim());
    } else if (ctrl.dealState == DealState::Idle) {
        ClearForPress();
        CheckToDeal();
    }
}

// Once fixed, the draw is what the store says: a program ended during the draw
// shows the same cards at the next start, never new ones.
void TableMachine::FixTheDraw() {
    // A resumed round that already has its draw passes through here unchanged, so Deal can replay
    // it without drawing again.
    if (!round_ || !round_->dealt || round_->drawn) return;
    TakeHoldsFromTable();
    FixDraw(*round_);
    SaveRound();
}

// The arguments are not needed: all holds are read from the table again, and the whole record is
// saved.
void TableMachine::OnCardHeld(bool, int) {
    if (!round_ || !round_->dealt) return;
    TakeHoldsFromTable();
    SaveRound();
}

void TableMachine::TakeHoldsFromTable() {
    const std::vector<MyCard*> hand = CardsInPlay();
    for (std::size_t p = 0; p < hand.size() && p < round_->held.size(); ++p) round_->held[p] = hand[p]->IsHeld();
}

// Callers must make sure that round_ holds a dealt hand, since both are dereferenced here.
void TableMachine::LayDealtHand() {
    const std::vector<MyCard*> hand = CardsInPlay();
    for (std::size_t p = 0; p < hand.size() && p < round_->held.size(); ++p) {
        hand[p]->ResetCard(machine_parts::FaceOf(Ctrl(), (*round_->dealt)[p]), false);
        hand[p]->ShowFace(true);
        hand[p]->IsHeld(round_->held[p]);
    }
}

void TableMachine::ResumeRound(const poker::RoundRecord& round) {
    round_ = round;
    listDealCards = machine_parts::CopyOfBaseDeck(Ctrl());
    // The rebuilt deck must lack the dealt cards, or the draw could give one of them a second
    // time.
    if (round.dealt) listDealCards.Remove(*round.dealt);
    SetClickable(false);
    ShowResumedRound();
    if (round_ && round_->drawn) StartCoroutine(DrawOnceShown());
}

// The table shows once its logos have faded in; the draw waits for it, under the mask.
eng::Routine TableMachine::DrawOnceShown() {
    Ctrl().ShowGameMask(true);
    co_await eng::WaitSeconds{MachineCtrl::kLogoFadeSeconds};
    if (Ctrl().dealState == DealState::WaitDraw) Deal();
}

bool TableMachine::IsMoving() const {
    const DealState state = Ctrl().dealState;
    return state == DealState::Deal || state == DealState::Draw;
}

void TableMachine::SequenceOver() {
    // A strike ladder going on to its next level is still moving: the hurry and the press carry on.
    if (IsMoving() || !DealSpeed::IsHurried()) return;
    // The hurry ends before a kept press deals, so the new round starts at normal speed. The
    // exchange comes first in the condition below, so the press is used up even when the state is
    // not Idle.
    DealSpeed::Hurry(false);
    for (MyCard* card : CardsInPlay()) card->FinishTurning();
    // A press kept from a draw deals the next round; one kept from a deal only completes it,
    // so the holds stay the player's choice.
    if (std::exchange(pressPending_, false) && Ctrl().dealState == DealState::Idle) Deal();
}

void TableMachine::SetClickable(bool isTrue) {
    for (eng::Button* button : Controls())
        if (button) button->SetInteractable(isTrue);
}

std::vector<eng::Button*> TableMachine::Controls() const { return {btnChooseBet.get(), btnMaxBet.get(), btnDeal.get()}; }

void TableMachine::BindButtons() {
    machine_parts::Bind(btnChooseBet, &MachineCtrl::OnBtnChooseBet);
    machine_parts::Bind(btnMaxBet, &MachineCtrl::OnBtnMaxBet);
    machine_parts::Bind(btnDeal, &MachineCtrl::OnBtnDeal);
}

void TableMachine::ClearForPress() { machine_parts::SetText(txtStateTip, ""); }

void TableMachine::FindTableParts() {
    payTable = gameObject().GetComponentInChildren<PayTable>(true);
    txtBet = machine_parts::CaptionOf(btnChooseBet);
}

// Gives null when the round cannot start. The deck is checked first, so a deck that cannot supply
// a round does not open the coin panel; too few coins do, and a balance equal to the cost is
// enough.
GameData* TableMachine::DataCovering(std::int64_t cost) const {
    if (!machine_parts::DeckHoldsARound(Ctrl())) return nullptr;
    GameData* data = GameData::instance().get();
    if (data && data->TotalCoins() >= cost) return data;
    Ctrl().OpenCoinPanel();
    return nullptr;
}

poker::RoundRecord TableMachine::NewRound() const {
    const MachineCtrl& ctrl = Ctrl();
    poker::RoundRecord round;
    round.game = ctrl.curLevel;
    round.mode = playMode;
    round.bet = ctrl.ChooseBet();
    round.betId = ctrl.curBetId;
    return round;
}

poker::Dealer TableMachine::DealerOfRound() {
    return poker::Dealer(listDealCards, chance_, Rule(), machine_parts::ForcedRanksOf(Ctrl()));
}

// Starts from a new copy of the base deck, where DealerOfRound takes listDealCards as it stands.
poker::Dealer TableMachine::FreshDealer() {
    listDealCards = machine_parts::CopyOfBaseDeck(Ctrl());
    return DealerOfRound();
}

poker::Hand TableMachine::DrawHand(const poker::RoundRecord& round) {
    return DealerOfRound().Draw(round.dealt.value_or(poker::Hand{}), round.held);
}

CardPtr TableMachine::TakeFromDeck() {
    const poker::CardRule rule = Rule();
    const std::optional<poker::Card> card =
        listDealCards.Take(chance_, [&](poker::Card c) { return rule.SetsAside(c, chance_); });
    return card ? machine_parts::FaceOf(Ctrl(), *card) : nullptr;
}

// Charge and record go in one transaction, so a program ended between them does not leave coins
// taken without a round to resume.
void TableMachine::ChargeRound(GameData& data, std::int64_t cost, int hands, poker::RoundRecord round) {
    eng::SettingsTransaction step;
    machine_parts::ChargeDeal(data, cost, hands);
    KeepRound(std::move(round));
}

// A round the test tool touched says so: its hands follow no deck.
void TableMachine::SaveRound() {
    if (!round_) return;
    // Once set, forced stays set for the round, even if isSetResult is false at a later save.
    round_->forced = round_->forced || Ctrl().isSetResult;
    stored_round::Save(*round_);
}

void TableMachine::KeepRound(poker::RoundRecord round) {
    round_ = std::move(round);
    SaveRound();
}

poker::HandWin TableMachine::DrawnWin() const {
    return round_ && round_->drawn ? Judge().BestWin(*round_->drawn) : poker::HandWin{};
}

// Pay and removal share a transaction: a round left in the store after its pay could be resumed
// and paid again. A win of zero pays nothing but still ends the round.
void TableMachine::EndRoundPaying(std::int64_t winCoins) {
    eng::SettingsTransaction step;
    GameData* data = GameData::instance().get();
    if (data && winCoins > 0) machine_parts::PayWinnings(*data, winCoins);
    round_.reset();
    stored_round::Clear();
}

void TableMachine::StartDealing(eng::Routine deal) {
    MachineCtrl& ctrl = Ctrl();
    // Set before the coroutine starts, so a press from here on counts as hurrying the deal.
    ctrl.dealState = DealState::Deal;
    ctrl.StartDeal();
    StartCoroutine(std::move(deal));
}

eng::Routine TableMachine::TurnUpDealt(std::vector<MyCard*> cards, float secondsApart) {
    std::vector<CardPtr> faces;
    if (round_ && round_->dealt) faces = machine_parts::FacesOf(Ctrl(), *round_->dealt);
    // Cuts the cards to the faces available; without a dealt hand both lists are empty and nothing
    // turns.
    cards.resize(std::min(cards.size(), faces.size()));
    return machine_parts::TurnUpInTurn(cards, faces, secondsApart);
}

eng::Routine TableMachine::TurnUpDrawn(std::vector<MyCard*> cards, float secondsApart) {
    std::vector<CardPtr> drawn;
    if (round_ && round_->drawn) drawn = machine_parts::FacesOf(Ctrl(), *round_->drawn);
    std::vector<CardPtr> faces;
    // Collects faces for the unheld places only, in order: with places 0, 2 and 4 held, faces is
    // drawn[1], drawn[3], to match the cards in unheld.
    for (std::size_t p = 0; p < cards.size() && p < drawn.size(); ++p)
        if (!cards[p]->IsHeld()) faces.push_back(drawn[p]);
    const std::vector<MyCard*> unheld = machine_parts::TurnDownUnheld(cards);
    co_await machine_parts::TurnUpInTurn(unheld, faces, secondsApart);
    // Checks held places too, so the table ends on the recorded draw even if a card has no data or
    // shows another face.
    for (std::size_t p = 0; p < cards.size() && p < drawn.size(); ++p)
        if (!cards[p]->cardData || !machine_parts::SameCard(*cards[p]->cardData, *drawn[p]))
            cards[p]->ResetCard(drawn[p], true);
}

std::string TableMachine::ShowDealtWin() {
    machine_parts::SetDealButton(btnDeal, "DRAW");
    const poker::HandWin win = round_ && round_->dealt ? Judge().BestWin(*round_->dealt) : poker::HandWin{};
    if (!poker::Wins(win)) return "";
    SoundManager::PlayIfRunning(sound::names::kDealWin);
    return LightWinRow(Win(win));
}

// An empty text means no row was found, or the row has no name text.
std::string TableMachine::LightWinRow(const Win& win) {
    const Pay* row = payTable ? payTable->OnCheckWin(win) : nullptr;
    return row && row->txtName ? row->txtName->text() : "";
}
