#include "game/bonuses/BigBonusForm.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/bonuses/AllBigBonus.h"
#include "game/presentation/AnimTool.h"
#include "game/progress/GameData.h"

eng::Ref<BigBonusForm> BigBonusForm::instance;

namespace {
void SetText(const eng::Ref<eng::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetPicture(const eng::Ref<eng::Button>& button, const eng::SpritePtr& sprite) {
    if (!button) return;
    if (auto* picture = button->GetComponent<eng::Image>()) picture->SetSprite(sprite);
}
}  // namespace

void BigBonusForm::Awake() { instance = this; }

// The buttons are wired before the first frame, once the dialog's content is in place.
void BigBonusForm::Start() {
    if (spinButton) spinButton->onClick.Add(*this, [this] { SpinBonus(); });
    if (collectButton) collectButton->onClick.Add(*this, [this] { CollectBonus(); });
    InitGame();
    CloseBigBonusForm();
}

void BigBonusForm::OnDestroy() {
    if (instance == this) instance = nullptr;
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
    ResetBonus();
}

void BigBonusForm::ResetBonus() {
    if (spinButton) {
        spinButton->SetInteractable(true);
        SetPicture(spinButton, canSpinSpi);
    }
    if (spinButtonPart) spinButtonPart->SetActive(true);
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
    for (AllBigBonus* wheel : gameObject().GetComponentsInChildren<AllBigBonus>()) wheel->SpinBonus();
}

void BigBonusForm::CollectBonus() {
    if (!isCanCollcet) return;
    IsCanCollect(false);
    collected_ = true;
    if (GameData::instance) GameData::instance->AddCoins(totalCollectValue);
    if (AnimTool::instance && collectButton)
        AnimTool::instance->CoinCollect(collectButton->gameObject().worldPosition(), {0, 0}, kFlightCoins, {},
                                        kCoinScatter);
    StartCoroutine(CloseLater());
}

eng::Routine BigBonusForm::CloseLater() {
    co_await eng::WaitSeconds(kCloseDelay);
    CloseBigBonusForm();
}

void BigBonusForm::CloseBigBonusForm() { gameObject().SetActive(false); }
