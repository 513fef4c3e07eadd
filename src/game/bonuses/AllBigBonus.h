#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"

namespace eng {
class Button;
class Tween;
}
class ABigBonus;

// One disc of the bonus wheel: its segments, the draw of the winner and the
// spin that brings the winner to the disc's 0 degree direction.
class AllBigBonus : public eng::Component {
public:
    enum class BonusType : std::int32_t { collect, bonus, bet };

    static constexpr float kTurns = 10;

    BonusType myBonusType = BonusType::collect;
    std::vector<eng::Ref<ABigBonus>> allBigBonusList;
    std::map<std::int32_t, eng::Ref<ABigBonus>> allBigBonus;
    eng::Ref<eng::SceneObject> bonusRound;
    std::int32_t radius = 0;
    float spinTime = 3.5f;
    eng::Ref<eng::Button> spinButton;
    eng::SpritePtr unClickSpi;
    eng::Ref<eng::SceneObject> bonusPart;
    std::int32_t winBonusID = -1;
    eng::Ref<ABigBonus> winBigBonus;

    void InitGame();
    // Draws the winner and spins to it.
    void SpinBonus();
    // The draw alone: the winner's index, or -1 for a disc without segments.
    std::int32_t DrawWinner();
    // Turns the disc to the winner drawn, landing when the turn completes.
    void SpinToWinner();
    // A disc still turning comes to rest on its winner at once and lands.
    void FinishSpin();
    // At rest on segment `id` (a stored spin), landed; false when the disc has no such segment.
    bool LandOn(std::int32_t id);
    void WinBonus();
    void WinBonusID(std::int32_t id);
    void CollectValue();
    void BonusValue();
    void BetValue();
    // The disc's angle at rest with segment `angle` at 0 degrees, after the full turns.
    static float RestAngle(std::int32_t angle) { return -(static_cast<float>(angle) + kTurns * 360); }

    void Start() override;
    void OnDisable() override;

private:
    void SetUpOnce();
    std::shared_ptr<eng::Tween> spin_;
};
