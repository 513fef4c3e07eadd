/*
 * Draws a winning segment, turns the disc until it rests on that segment, then reports its value
 * to BigBonusForm. The draw and the turn are separate steps, so the form can store the result in
 * between. A live spin lands when its tween completes, a stored one lands at once through LandOn,
 * and both end in WinBonus. The segments must be gathered before a winner is chosen, so DrawWinner
 * and LandOn both see to that first.
 */
#include "game/bonuses/AllBigBonus.h"

#include <cmath>
#include <utility>

#include "engine/anim/Tweening.h"
#include "engine/services/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/bonuses/ABigBonus.h"
#include "game/bonuses/BigBonusForm.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundNames.h"

void AllBigBonus::Start() {
    InitGame();
    if (bonusPart) bonusPart->SetActive(false);
}

void AllBigBonus::OnDisable() {
    if (bonusPart) bonusPart->SetActive(false);
}

void AllBigBonus::InitGame() {
    // Can run again, from Start after an early SetUpOnce, so both containers are rebuilt rather
    // than added to.
    allBigBonusList.clear();
    allBigBonus.clear();
    const std::vector<ABigBonus*> segments = gameObject().GetComponentsInChildren<ABigBonus>(true);
    for (ABigBonus* segment : segments) {
        segment->InitGame(static_cast<int>(segments.size()), static_cast<float>(radius));
        allBigBonusList.emplace_back(segment);
        // When two segments share a bonusID, emplace keeps the first.
        allBigBonus.emplace(segment->bonusID, segment);
    }
}

void AllBigBonus::WinBonusID(std::int32_t id) {
    winBonusID = id;
    // The id is a position in allBigBonusList, not a segment's bonusID; one out of range leaves no
    // winner.
    winBigBonus = id >= 0 && static_cast<std::size_t>(id) < allBigBonusList.size() ? allBigBonusList[id] : nullptr;
}

// A press in the very frame the dialog first shows comes before this wheel's set-up.
void AllBigBonus::SetUpOnce() {
    if (allBigBonusList.empty()) InitGame();
}

void AllBigBonus::SpinBonus() {
    DrawWinner();
    SpinToWinner();
}

std::int32_t AllBigBonus::DrawWinner() {
    SetUpOnce();
    WinBonusID(allBigBonusList.empty() ? -1 : eng::Random::Range(0, static_cast<int>(allBigBonusList.size())));
    return winBonusID;
}

void AllBigBonus::SpinToWinner() {
    if (spinButton) {
        if (auto* picture = spinButton->GetComponent<eng::Image>()) picture->SetSprite(unClickSpi);
        spinButton->SetInteractable(false);
    }
    if (!winBigBonus || !bonusRound) return;
    if (SoundManager::instance()) SoundManager::instance()->PlayClip(sound::names::kGU, 1, 0);
    // The same angle on screen, within one turn of 0: every spin then makes the full turns.
    bonusRound->SetLocalRotation(std::fmod(bonusRound->localRotation(), 360.0f));
    // For a segment at 105 degrees the target is -(105 + 3600) = -3705: ten turns backwards and
    // then 105 degrees more, which brings the segment to 0.
    spin_ = eng::tween::Rotate(*bonusRound, RestAngle(winBigBonus->bonusAngel), spinTime, eng::RotateMode::FastBeyond360);
    spin_->OnComplete(eng::WhileAlive(*this, [this] { WinBonus(); }));
    if (bonusPart) bonusPart->SetActive(true);
}

void AllBigBonus::FinishSpin() {
    // Emptied before Complete, so a second call finds no spin to finish.
    if (spin_) std::exchange(spin_, nullptr)->Complete();
}

bool AllBigBonus::LandOn(std::int32_t id) {
    SetUpOnce();
    WinBonusID(id);
    if (!winBigBonus) return false;
    if (bonusRound) bonusRound->SetLocalRotation(RestAngle(winBigBonus->bonusAngel));
    WinBonus();
    return true;
}

void AllBigBonus::WinBonus() {
    switch (myBonusType) {
        case BonusType::collect: CollectValue(); break;
        case BonusType::bonus: BonusValue(); break;
        case BonusType::bet: BetValue(); break;
    }
    if (bonusPart) bonusPart->SetActive(false);
}

namespace {
std::int32_t WinningValue(const eng::Ref<ABigBonus>& segment) { return segment ? segment->bonusValue : 0; }
}  // namespace

void AllBigBonus::CollectValue() {
    if (!BigBonusForm::instance()) return;
    BigBonusForm::instance()->BigBonusCollectValue(WinningValue(winBigBonus));
    BigBonusForm::instance()->IsCanCollect(true);
}

// Unlike the other two kinds of disc, this one adds its value without offering COLLECT.
void AllBigBonus::BonusValue() {
    if (BigBonusForm::instance()) BigBonusForm::instance()->BigBonusBonusValue(WinningValue(winBigBonus));
}

void AllBigBonus::BetValue() {
    if (!BigBonusForm::instance()) return;
    BigBonusForm::instance()->BigBonusBetValue(WinningValue(winBigBonus));
    BigBonusForm::instance()->IsCanCollect(true);
}
