/*
 * Runs the bonus wheel dialog from showing through spin and landing to payment and closing.
 * SpinBonus takes a winner from each disc, stores them together and only then starts the turns;
 * the discs report back through the value setters, which recompute the total. PayOnce adds that
 * total to the coins and ends the debt, and is reached either from COLLECT or from ReopenOwed. The
 * flags paid_ and collected_ hold for one showing and are cleared by ShowBigBonus.
 */
#include "game/bonuses/BigBonusForm.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <string>

#include "engine/core/Instance.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "engine/services/SettingsTransaction.h"
#include "engine/services/StateReport.h"
#include "game/bonuses/AllBigBonus.h"
#include "game/bonuses/OwedWheel.h"
#include "game/presentation/AnimTool.h"
#include "game/progress/GameData.h"

eng::Ref<BigBonusForm>& BigBonusForm::instance() { return eng::InstanceOf<BigBonusForm>(); }

namespace {
void SetText(const eng::Ref<eng::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetPicture(const eng::Ref<eng::Button>& button, const eng::SpritePtr& sprite) {
    if (!button) return;
    if (auto* picture = button->GetComponent<eng::Image>()) picture->SetSprite(sprite);
}
}  // namespace

void BigBonusForm::Awake() {
    instance() = this;
    eng::StateReport::Register(*this, "wheelWin", [this] { return std::to_string(totalCollectValue); });
}

// The buttons are wired before the first frame, once the dialog's content is in place.
void BigBonusForm::Start() {
    if (spinButton) spinButton->onClick.Add(*this, [this] { SpinBonus(); });
    if (collectButton) collectButton->onClick.Add(*this, [this] { CollectBonus(); });
    InitGame();
    CloseBigBonusForm();
    // Must follow the close, which would otherwise hide a wheel just reopened.
    ReopenOwed();
}

// A wheel the game ended on: shown again to spin, or, spun already, landed where the spin said and paid.
void BigBonusForm::ReopenOwed() {
    const OwedWheel::Stored stored = OwedWheel::Load();
    if (!stored.owed) return;
    ShowBigBonus();
    if (!stored.spin) return;
    if (!LandOn(*stored.spin)) {
        OwedWheel::RefuseSpin(*stored.spin);
        ResetBonus();
        return;
    }
    if (spinButton) {
        spinButton->SetInteractable(false);
        SetPicture(spinButton, canNotSpinSpi);
    }
    if (spinButtonPart) spinButtonPart->SetActive(false);
    // Paid without waiting for COLLECT; the press then finds paid_ set and just flies the coins
    // and closes.
    PayOnce();
}

std::vector<AllBigBonus*> BigBonusForm::Discs() { return gameObject().GetComponentsInChildren<AllBigBonus>(true); }

bool BigBonusForm::LandOn(const OwedWheel::Spin& spin) {
    // The disc's type is its index in the stored spin: collect 0, bonus 1, bet 2. The first disc
    // that refuses ends the loop, leaving the later ones as they were.
    for (AllBigBonus* disc : Discs())
        if (!disc->LandOn(spin[static_cast<std::size_t>(disc->myBonusType)])) return false;
    return true;
}

// The coins and the end of what is owed, together; COLLECT only shows them after.
void BigBonusForm::PayOnce() {
    if (std::exchange(paid_, true)) return;
    eng::SettingsTransaction together;
    if (GameData::instance()) GameData::instance()->AddCoins(totalCollectValue);
    OwedWheel::Paid();
}

void BigBonusForm::OnDestroy() {
    // Another form may have taken the slot by now and must keep it.
    if (instance() == this) instance() = nullptr;
}

void BigBonusForm::InitGame() {
    if (collectButton) collectButton->gameObject().SetActive(false);
}

void BigBonusForm::BigBonusCollectValue(std::int32_t value) {
    bigBonusCollectValue = value;
    SetText(bigBonusCollectText, eng::NumberFormat::N0(value));
    RecomputeTotal();
}

void BigBonusForm::BigBonusBonusValue(std::int32_t value) {
    bigBonusBonusValue = value;
    SetText(bigBonusBonusText, eng::NumberFormat::N0(value));
    RecomputeTotal();
}

void BigBonusForm::BigBonusBetValue(std::int32_t value) {
    bigBonusBetValue = value;
    SetText(bigBonusBetText, std::to_string(value));
    RecomputeTotal();
}

void BigBonusForm::TotalCollectValue(std::int32_t value) {
    totalCollectValue = value;
    SetText(totalWinText, eng::NumberFormat::N0(value));
}

// Held within 32 bits whatever the segments of the scene hold.
void BigBonusForm::RecomputeTotal() {
    // Bet 3, collect 1000 and bonus 500 give 4500. Widening comes before the sum and the product,
    // so 1000 x 3,000,000 reaches the clamp as 3,000,000,000 and comes out as 2,147,483,647.
    const std::int64_t total = static_cast<std::int64_t>(bigBonusBetValue) *
                               (static_cast<std::int64_t>(bigBonusCollectValue) + bigBonusBonusValue);
    TotalCollectValue(static_cast<std::int32_t>(std::clamp<std::int64_t>(
        total, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
}

void BigBonusForm::IsCanCollect(bool value) {
    isCanCollcet = value && !collected_;
    if (collectButton) collectButton->gameObject().SetActive(isCanCollcet);
}

void BigBonusForm::ShowBigBonus() {
    gameObject().SetActive(true);
    collected_ = false;
    paid_ = false;
    ResetBonus();
}

void BigBonusForm::ResetBonus() {
    if (spinButton) {
        spinButton->SetInteractable(true);
        SetPicture(spinButton, canSpinSpi);
    }
    if (spinButtonPart) spinButtonPart->SetActive(true);
    // The bet rests at 1, not 0, so a collect or bonus disc that lands first already shows its
    // amount in the total.
    BigBonusBetValue(1);
    BigBonusBonusValue(0);
    BigBonusCollectValue(0);
}

void BigBonusForm::SpinBonus() {
    if (spinButton) {
        spinButton->SetInteractable(false);
        SetPicture(spinButton, canNotSpinSpi);
    }
    if (spinButtonPart) spinButtonPart->SetActive(false);
    // Drawn and stored before any disc turns: a restart lands them where this draw says.
    const std::vector<AllBigBonus*> discs = Discs();
    OwedWheel::Spin spin{};
    // A disc without segments stores -1, which its LandOn refuses when the spin is restored.
    for (AllBigBonus* disc : discs) spin[static_cast<std::size_t>(disc->myBonusType)] = disc->DrawWinner();
    OwedWheel::Spun(spin);
    for (AllBigBonus* disc : discs) disc->SpinToWinner();
}

void BigBonusForm::CollectBonus() {
    // A press before a collect or bet disc has landed does nothing.
    if (!isCanCollcet) return;
    // What was drawn at SPIN is what is paid: a disc still turning lands first.
    for (AllBigBonus* disc : Discs()) disc->FinishSpin();
    // Follows the loop because a landing can call IsCanCollect(true), which would show the button
    // again.
    IsCanCollect(false);
    collected_ = true;
    // The landings above have updated the total, so this pays the finished sum; on a wheel already
    // paid by ReopenOwed it does nothing.
    PayOnce();
    if (AnimTool::instance() && collectButton)
        AnimTool::instance()->CoinCollect(collectButton->gameObject().worldPosition(), {0, 0}, kFlightCoins, {},
                                        kCoinScatter);
    // Closing deactivates the whole dialog, so it waits kCloseDelay, 2 seconds, after the coins
    // set off.
    StartCoroutine(CloseLater());
}

eng::Routine BigBonusForm::CloseLater() {
    co_await eng::WaitSeconds(kCloseDelay);
    CloseBigBonusForm();
}

void BigBonusForm::CloseBigBonusForm() { gameObject().SetActive(false); }
