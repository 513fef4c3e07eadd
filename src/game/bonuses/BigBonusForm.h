#pragma once
#include <cstdint>
#include <vector>

#include "engine/anim/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "game/bonuses/OwedWheel.h"

namespace eng {
class Button;
class Text;
}  // namespace eng
class AllBigBonus;

// The bonus wheel dialog: three discs spun together by one press (a collect
// and a bonus disc landing on coin amounts, a bet disc landing on a
// multiplier); the player wins bet x (collect + bonus) coins. The result is
// drawn and stored at SPIN, so a wheel the game ended on comes back at the
// next start as it was: still to spin, or landed and paid.
class BigBonusForm : public eng::Component {
public:
    static constexpr int kFlightCoins = 10;
    static constexpr float kCoinScatter = 1.5f;
    static constexpr float kCloseDelay = 2;

    static eng::Ref<BigBonusForm>& instance();

    std::int32_t bigBonusCollectValue = 0;
    std::int32_t bigBonusBonusValue = 0;
    std::int32_t bigBonusBetValue = 1;
    std::int32_t totalCollectValue = 0;
    bool isCanCollcet = false;
    eng::Ref<eng::Text> bigBonusCollectText;
    eng::Ref<eng::Text> bigBonusBonusText;
    eng::Ref<eng::Text> bigBonusBetText;
    eng::Ref<eng::Text> totalWinText;
    eng::Ref<eng::Button> spinButton;
    eng::Ref<eng::Button> collectButton;
    eng::SpritePtr canSpinSpi;
    eng::SpritePtr canNotSpinSpi;
    eng::Ref<eng::SceneObject> spinButtonPart;

    void BigBonusCollectValue(std::int32_t value);
    void BigBonusBonusValue(std::int32_t value);
    void BigBonusBetValue(std::int32_t value);
    void TotalCollectValue(std::int32_t value);
    void IsCanCollect(bool value);

    void ShowBigBonus();
    void ResetBonus();
    void SpinBonus();
    void CollectBonus();
    void CloseBigBonusForm();
    void InitGame();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RecomputeTotal();
    eng::Routine CloseLater();
    std::vector<AllBigBonus*> Discs();
    void ReopenOwed();
    bool LandOn(const OwedWheel::Spin& spin);
    void PayOnce();

    // One showing pays once: a disc landing after the collection does not offer it again.
    bool collected_ = false;
    bool paid_ = false;
};
