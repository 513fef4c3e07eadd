/*
 * Runs a ladder round as a loop of coroutines around curStrikeIndex, where index 0 means a new
 * round and a higher index a level already paid for. CheckToDeal fixes the hand in the round
 * record, DealAnim turns it up and leaves the table waiting for the draw, and DrawAnim leads to
 * DrawOver, which pays, passes or ends the level. A won or passed level goes through GoNextStrike
 * and DelayNextStrike back to CheckToDeal until the index returns to 0. winCoins gathers the
 * winnings on the way, and winningsPending_ sees to it that they are credited once.
 */
#include "game/machines/MachineMultiStrike.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/services/SettingsTransaction.h"
#include "engine/services/StateReport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/machines/MachineCtrl.h"
#include "game/machines/MyCard.h"
#include "game/cards/MyExtension.h"
#include "game/machines/PayTable.h"
#include "game/machines/Win.h"
#include "game/machines/DealSpeed.h"
#include "game/machines/MachineParts.h"
#include "game/machines/StrikeCardsGroup.h"
#include "game/poker/Coins.h"
#include "game/presentation/AnimTool.h"
#include "game/progress/GameData.h"
#include "game/progress/PlayStats.h"
#include "game/progress/UIChooseBetPanel.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundNames.h"

namespace parts = machine_parts;

void MachineMultiStrike::Awake() {
    FindParts();
    eng::StateReport::Register(*this, "strike", [this] { return std::to_string(curStrikeIndex); });
    eng::StateReport::Register(*this, "strikeWin", [this] { return std::to_string(winCoins); });
}

void MachineMultiStrike::Start() {
    TableMachine::Start();
    Fitting();
}

// The order of the groups matters: a level's place in strikeCardsGroup is its curStrikeIndex. The
// list is cleared first so that a second call does not double the ladder, and a scaler already set
// in CS is kept.
void MachineMultiStrike::FindParts() {
    strikeCardsGroup.clear();
    for (StrikeCardsGroup* level : gameObject().GetComponentsInChildren<StrikeCardsGroup>(true))
        strikeCardsGroup.emplace_back(level);
    FindTableParts();
    if (!CS) CS = gameObject().GetComponentInParent<eng::CanvasScaler>();
}

// Caps the result at 1. With base 0.9 and reference 1600x900, an 800x450 area gives 0.9 * 16/9 *
// 9/16 = 0.9, while a taller 800x600 area gives 1.2 and so 1. A zero height or width would end up
// as a divisor, so in that case only the cap is applied.
float MachineMultiStrike::FitScale(float baseScale, eng::Vec2 reference, eng::Vec2 shown) {
    if (reference.y <= 0 || shown.x <= 0) return baseScale > 1 ? 1 : baseScale;
    const float s = baseScale * (reference.x / reference.y) * (shown.y / shown.x);
    return s > 1 ? 1 : s;
}

void MachineMultiStrike::Fitting() {
    if (!StrikeGroups) return;
    const eng::Vec2 reference = eng::CanvasScaler::kReferenceResolution;
    // The scaler letterboxes, so the area it shows keeps the reference's aspect.
    const float pixelsPerUnit = CS ? CS->viewport().scale : 1;
    // Both sizes have the same aspect here, so the ratios cancel out and the ladder gets
    // StrikeGroupsSacle itself, or 1 when that is larger.
    StrikeGroups->SetLocalScale(FitScale(StrikeGroupsSacle, reference, reference * pixelsPerUnit));
}

std::vector<MyCard*> MachineMultiStrike::CardsInPlay() const { return parts::CardsOf(curCards); }

// A bet of 100 coins costs 400, taken once at the first deal.
std::int64_t MachineMultiStrike::DealCost() const { return poker::StrikeLadder::Cost(Ctrl().CurBetCoins()); }

// Null when the index has no group, so callers test the result before use. A negative index
// becomes a huge unsigned one and fails the same bounds check.
StrikeCardsGroup* MachineMultiStrike::LevelInPlay() const {
    const auto index = static_cast<std::size_t>(curStrikeIndex);
    return index < strikeCardsGroup.size() ? strikeCardsGroup[index].get() : nullptr;
}

void MachineMultiStrike::ResetTable(LevelScene level) {
    // A ladder left mid-round keeps what it won.
    CreditWinnings();
    SubscribeToExit();
    isNextFree = false;
    // Set before ShowAllCards below, which reaches all the levels only at index 0; from a higher
    // index it would turn down just the level in play.
    curStrikeIndex = 0;
    ShowStateTip(false);
    parts::Show(objNextFreeAnim, false);
    ShowAllCards(false);
    for (const eng::Ref<StrikeCardsGroup>& strike : strikeCardsGroup)
        if (strike) strike->ResetGroup();
    if (payTable) {
        payTable->ResetPayTable(level);
        payTable->gameObject().SetActive(false);
    }
    if (!strikeCardsGroup.empty() && strikeCardsGroup.front()) curCards = strikeCardsGroup.front()->cards;
}

void MachineMultiStrike::SubscribeToExit() {
    exitSubscription_ = Ctrl().del_onMachineExit.Subscribe([this] { OnMachineExit(); });
}

// After this the machine hears no more exits until ResetTable subscribes again.
void MachineMultiStrike::OnMachineExit() {
    CreditWinnings();
    exitSubscription_.Reset();
}

void MachineMultiStrike::UpdateUI() {
    MachineCtrl& ctrl = Ctrl();
    if (payTable) payTable->SetBetIdBg();
    parts::SetText(txtBet, MyExtension::ToString2(ctrl.ChooseBet()));
    parts::SetText(txtTotalBet, MyExtension::ToString2(DealCost()));
    parts::SetClickable(btnMaxBet, !(ctrl.chooseBetPanel && ctrl.chooseBetPanel->CheckMaxBet()));
}

void MachineMultiStrike::ClearForPress() {
    TableMachine::ClearForPress();
    // Only a press that draws settles a hold. The level and the free pass are read now because
    // DrawOver's outcome changes both.
    if (Ctrl().dealState == DealState::WaitDraw) CountHoldCost(1, curStrikeIndex, isNextFree);
    ShowStateTip(false);
}

// DelayNextStrike comes back here for the higher levels, which skip the balance check. A new round
// that the balance cannot cover returns before anything on the table changes.
void MachineMultiStrike::CheckToDeal() {
    const bool newRound = curStrikeIndex == 0;
    GameData* data = newRound ? DataCovering(DealCost()) : nullptr;
    if (newRound && !data) return;
    // The covers of a finished ladder go with the new round's reset, not 2 s into it.
    if (newRound) StopCoroutine(aroundOver_);
    if (payTable) payTable->CloseAllwinMask();
    for (MyCard* card : CardsInPlay()) card->IsHeld(false);
    if (newRound)
        ChargeNewRound(*data);
    else
        DealNextLevel();
    // The record must hold the new hand by now, since DealAnim takes its cards from round() and
    // not from a deck.
    StartDealing(DealAnim());
    SetClickable(false);
    if (StrikeCardsGroup* strike = LevelInPlay()) {
        strike->PlayStrike(*this);
        strike->ClearStrikeWin();
    }
}

void MachineMultiStrike::ChargeNewRound(GameData& data) {
    winCoins = 0;
    poker::RoundRecord round = NewRound();
    // Dealing also sets freePassAt_, so the freePass field can only be filled in afterwards.
    round.dealt = DealLevelHand();
    round.freePass = freePassAt_ >= 0;
    ChargeRound(data, DealCost(), 1, std::move(round));
    // Set although nothing is won yet, so that a round lost at the first level is still closed
    // through CreditWinnings, with 0 coins.
    winningsPending_ = true;
    parts::CountTo(txtWinCoins, 0);
    for (const eng::Ref<StrikeCardsGroup>& strike : strikeCardsGroup)
        if (strike) strike->ResetGroup();
}

// The ladder's later levels are hands too, already paid for.
void MachineMultiStrike::DealNextLevel() {
    eng::SettingsTransaction step;
    PlayStats::AddHands(Ctrl().curLevel, 1, 0);
    poker::RoundRecord level = RoundAtLevel();
    level.dealt = DealLevelHand();
    level.freePass = freePassAt_ >= 0;
    KeepRound(std::move(level));
}

// The round moved up to the level in play, with what the levels below won; nothing dealt there yet.
poker::RoundRecord MachineMultiStrike::RoundAtLevel() const {
    // winCoins goes in as it stands, so PayLevel has to add a level's win before GoNextStrike asks
    // for this record.
    const poker::RoundRecord* inPlay = round();
    return poker::StrikeLadder::AtLevel(inPlay ? *inPlay : NewRound(), curStrikeIndex, winCoins);
}

// Besides returning the hand, this leaves the free pass's place in freePassAt_, which the round
// record and DealAnim both depend on.
poker::Hand MachineMultiStrike::DealLevelHand() {
    poker::Dealer dealer = FreshDealer();
    const poker::StrikeLadder::LevelDeal deal = poker::StrikeLadder::DealLevel(dealer, chance_, curStrikeIndex, isNextFree);
    freePassAt_ = deal.freePassAt;
    return deal.hand;
}

eng::Routine MachineMultiStrike::DealAnim() {
    ShowAllCards(false);
    const std::vector<MyCard*> hand = CardsInPlay();
    std::vector<CardPtr> dealt;
    if (round() && round()->dealt) dealt = parts::FacesOf(Ctrl(), *round()->dealt);
    // Stops at the shorter list, so with no dealt hand in the record no card turns up and the deal
    // ends at once. The card with the free pass gets FindFreePass's longer wait in place of the
    // usual pause.
    for (std::size_t p = 0; p < hand.size() && p < dealt.size(); ++p) {
        hand[p]->ResetCard(dealt[p], true);
        if (static_cast<int>(p) == freePassAt_)
            co_await FindFreePass(*hand[p]);
        else
            co_await DealSpeed::Pause(kDealCardSeconds);
    }
    DealOver();
    Ctrl().DealOver();
}

eng::Routine MachineMultiStrike::FindFreePass(MyCard& card) {
    // The card may be gone when the wait ends, so it is held in a Ref and tested again before the
    // animation is attached to it.
    eng::Ref<MyCard> onCard(card);
    co_await DealSpeed::Pause(kFreePassFoundSeconds);
    // DrawOver goes by this flag, not by the record, when it decides whether a loss is let
    // through.
    isNextFree = true;
    if (objNextFreeAnim && onCard) {
        objNextFreeAnim->SetParent(&onCard->gameObject());
        objNextFreeAnim->SetLocalRotation(0);
        objNextFreeAnim->SetLocalPosition({0, 0});
        objNextFreeAnim->SetActive(true);
    }
    SoundManager::PlayIfRunning(sound::names::kNextFree);
    co_await DealSpeed::Pause(kFreePassShownSeconds);
    parts::Show(objNextFreeAnim, false);
}

// Shared by the deal animation and by a resumed round, which lays its hand without one.
void MachineMultiStrike::DealOver() {
    if (const std::string name = ShowDealtWin(); !name.empty())
        if (StrikeCardsGroup* strike = LevelInPlay()) strike->DealWin(name);
    Ctrl().dealState = DealState::WaitDraw;
}

eng::Routine MachineMultiStrike::DrawAnim() {
    Ctrl().dealState = DealState::Draw;
    if (StrikeCardsGroup* strike = LevelInPlay()) strike->ClearStrikeWin();
    co_await TurnUpDrawn(CardsInPlay(), kDrawCardSeconds);
    StrikeCardsGroup* strike = LevelInPlay();
    // The sweep is started but not awaited, so DrawOver does not wait for its full second.
    if (poker::Wins(DrawnWin()) && strike && strike->objWinAnim && AnimTool::instance())
        AnimTool::instance()->LineMove(*strike->objWinAnim, {0, 0}, kWinSweepSeconds, 0);
    co_await DealSpeed::Pause(0);
    DrawOver();
    Ctrl().DrawOver();
}

void MachineMultiStrike::DrawOver() {
    // Idle has to come before the outcome is handled: when the ladder goes on, DelayNextStrike
    // sets Draw again, and a later Idle would overwrite it.
    Ctrl().dealState = DealState::Idle;
    parts::SetDealButton(btnDeal, "DEAL");
    const poker::HandWin drawn = DrawnWin();
    const Win win(drawn);
    switch (poker::StrikeLadder::After(drawn, isNextFree)) {
        case poker::StrikeLadder::Step::Paid: return PayLevel(win);
        case poker::StrikeLadder::Step::Passed: return PassLevel();
        case poker::StrikeLadder::Step::Over: return EndRound();
    }
}

void MachineMultiStrike::PayLevel(Win win) {
    // A win uses up a free pass found on this level as well; it does not carry over to the next
    // one.
    isNextFree = false;
    winCoins = poker::AddCoins(winCoins, GetStrikeWinCoins(win));
    parts::CountTo(txtWinCoins, winCoins);
    std::string name = LightWinRow(win);
    if (name.empty()) name = MachineCtrl::GetPayStr(win.winType);
    if (StrikeCardsGroup* strike = LevelInPlay()) strike->DrawWin(name, win.winCoins);
    // Until here win holds the hand's plain pay, which the level's label shows. Multiplying it
    // earlier would apply the level's factor twice: a 10-coin win at index 2 shows 10 on the level
    // and adds 40 to winCoins.
    win.winCoins = GetStrikeWinCoins(win);
    // Only the top level, index 3, is checked, and with that level's own pay rather than the
    // round's total.
    if (curStrikeIndex == kLevels - 1) Ctrl().CheckBigWin(win, Ctrl().CurBetCoins());
    GoNextStrike();
    SoundManager::PlayIfRunning(sound::names::kDealWin);
}

// A loss let through by the free pass: winCoins stays as it is, and the level is covered and
// marked FREE.
void MachineMultiStrike::PassLevel() {
    isNextFree = false;
    if (StrikeCardsGroup* strike = LevelInPlay()) {
        strike->SetLabel(kFreeLabel);
        parts::Show(strike->objStrikeMask, true);
        strike->HideHeldMarkers();
    }
    GoNextStrike();
}

void MachineMultiStrike::EndRound() {
    SetClickable(true);
    UpdateUI();
    if (StrikeCardsGroup* strike = LevelInPlay()) strike->ClearStrikeWin();
    ShowStateTip(true);
    parts::SetText(txtStateTip, kGameOver);
    CreditWinnings();
    // The next deal must find index 0 to be charged as a new round. ClearStrikeWin above still
    // needed the old index to reach the lost level.
    curStrikeIndex = 0;
    if (!strikeCardsGroup.empty() && strikeCardsGroup.front()) curCards = strikeCardsGroup.front()->cards;
    HideCovers();
}

std::int64_t MachineMultiStrike::GetStrikeWinCoins(const Win& win) const {
    return poker::StrikeLadder::LevelPay(win.winCoins, curStrikeIndex);
}

void MachineMultiStrike::GoNextStrike() {
    curStrikeIndex = poker::StrikeLadder::NextLevel(curStrikeIndex);
    if (StrikeCardsGroup* strike = LevelInPlay()) strike->PlayStrike(*this);
    if (curStrikeIndex != 0) {
        // Kept before the pause, so a program that ends during it resumes at this level with the
        // earlier wins and no hand dealt.
        KeepRound(RoundAtLevel());
        StartCoroutine(DelayNextStrike());
    } else {
        // The handle is kept so that a new round can stop the wait and clear the covers itself.
        aroundOver_ = StartCoroutine(AroundOver());
    }
}

eng::Routine MachineMultiStrike::DelayNextStrike() {
    // Replaces the Idle that DrawOver set, so the table does not count as free during the pause
    // between levels.
    Ctrl().dealState = DealState::Draw;
    co_await DealSpeed::Pause(kNextLevelSeconds);
    CheckToDeal();
}

eng::Routine MachineMultiStrike::AroundOver() {
    // Credited before the controls open, because the next round sets winCoins to 0 and stops this
    // coroutine.
    CreditWinnings();
    SetClickable(true);
    UpdateUI();
    co_await eng::WaitSeconds{kCoversStaySeconds};
    HideCovers();
}

void MachineMultiStrike::CreditWinnings() {
    if (!winningsPending_) return;
    // Cleared before paying. Reset, exit and both round endings call this method, and whichever
    // comes first pays while the others do nothing.
    winningsPending_ = false;
    EndRoundPaying(winCoins);
}

poker::CardRule MachineMultiStrike::Rule() const { return {Ctrl().wildType, poker::StrikeLadder::kWildRedrawOdds, {}}; }

void MachineMultiStrike::FixDraw(poker::RoundRecord& round) { round.drawn = DrawHand(round); }

// The levels below are covered; the level in play waits for its draw, or is
// dealt after the usual pause when the program ended before its deal.
void MachineMultiStrike::ShowResumedRound() {
    // Needs a round in play, as round() is read without a test.
    const poker::RoundRecord resumed = *round();
    winCoins = resumed.strikeWin;
    winningsPending_ = true;
    isNextFree = resumed.freePass;
    parts::CountTo(txtWinCoins, winCoins);
    // The member itself is the counter because LevelInPlay reads it. With resumed.strike at 2,
    // levels 0 and 1 are shown and the index is left at 2, the level in play.
    for (curStrikeIndex = 0; curStrikeIndex < resumed.strike; ++curStrikeIndex)
        if (StrikeCardsGroup* below = LevelInPlay()) ShowLevelBelow(*below, resumed.levelsBelow[static_cast<std::size_t>(curStrikeIndex)]);
    StrikeCardsGroup* strike = LevelInPlay();
    if (strike) strike->PlayStrike(*this);
    if (!resumed.dealt) {
        StartCoroutine(DelayNextStrike());
        return;
    }
    LayDealtHand();
    DealOver();
}

// A level below as its draw left it: its hand, covered, under its win or FREE.
void MachineMultiStrike::ShowLevelBelow(StrikeCardsGroup& level, const poker::Hand& hand) {
    level.PlayStrike(*this);
    for (std::size_t p = 0; p < curCards.size(); ++p)
        if (curCards[p]) {
            curCards[p]->ResetCard(parts::FaceOf(Ctrl(), hand[p]), false);
            curCards[p]->ShowFace(true);
        }
    const Win win(Judge().BestWin(hand));
    // The win is judged again from the stored hand. A level below that won nothing can only have
    // been left by a free pass, hence the FREE label.
    if (win.winCoins > 0)
        level.DrawWin(MachineCtrl::GetPayStr(win.winType), win.winCoins);
    else
        level.SetLabel(kFreeLabel);
    parts::Show(level.objStrikeMask, true);
}

void MachineMultiStrike::HideCovers() {
    for (const eng::Ref<StrikeCardsGroup>& strike : strikeCardsGroup)
        if (strike) parts::Show(strike->objStrikeMask, false);
}

CardPtr MachineMultiStrike::GetRandCardData() { return TakeFromDeck(); }

void MachineMultiStrike::ShowAllCards(bool isTrue) {
    // Above the bottom level only the hand in play changes, so the finished hands below stay in
    // view.
    if (curStrikeIndex != 0) {
        for (MyCard* card : CardsInPlay()) card->ShowFace(isTrue);
        return;
    }
    for (const eng::Ref<StrikeCardsGroup>& strike : strikeCardsGroup)
        if (strike)
            for (const eng::Ref<MyCard>& card : strike->cards)
                if (card) card->ShowFace(isTrue);
}

void MachineMultiStrike::ShowStateTip(bool isTrue) {
    if (!txtStateTip) return;
    // The text's parent is switched, so the whole box appears or goes with it.
    if (eng::SceneObject* box = txtStateTip->gameObject().parent()) box->SetActive(isTrue);
}
