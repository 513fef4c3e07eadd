#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/services/Clock.h"
#include "game/bonuses/CollectClock.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng
class TimeCollectGame;

// Free coins at growing intervals: four coin steps, then a fifth that opens
// the bonus wheel, then the cycle again. The opening moment of the current
// step is stored, so the countdown runs on while the game is closed; it is
// counted on a clock that moving the wall clock cannot speed up.
class UITimeCollect : public eng::Component {
public:
    static constexpr int kSteps = 5;
    static constexpr std::array<std::int32_t, kSteps> kReward{2000, 3000, 5000, 10000, 0};
    static constexpr std::array<std::int32_t, kSteps> kNeedTime{1, 5, 10, 15, 20};
    static constexpr const char* kCollectCountKey = "collectCount";
    static constexpr const char* kNextSecondsKey = "nextSeconds";
    static constexpr const char* kSeenSecondsKey = "seenSeconds";
    static constexpr float kTickSeconds = 1;
    static constexpr float kCoinScatter = 1.5f;

    std::int32_t collectCount = 0;
    std::array<std::int32_t, kSteps> listReward = kReward;
    std::array<std::int32_t, kSteps> listNeedTime = kNeedTime;
    std::int64_t nextSeconds = -1;
    eng::DateTime BaseTime;
    eng::Ref<eng::SceneObject> collectPointTrans;
    std::vector<eng::Ref<eng::Image>> imgCollectPoint;
    eng::SpritePtr sprCollectNormal;
    eng::SpritePtr sprCollectOver;
    eng::Ref<eng::Text> txtTimeShow;
    eng::Ref<eng::Button> btnCollect;
    eng::Ref<TimeCollectGame> tcGame;
    eng::Ref<eng::SceneObject> BS;
    eng::Ref<eng::Text> txtBSState;  // on BS: the next step and when it opens
    bool AfterStart = false;

    void InitCollect();
    void SetNextCollectTime(int minute);
    void UpdateTimeTxt();
    void UpdateUI();
    void OnBtnCollect();
    void ShowBS(bool isTrue);
    // Until the current step opens; 0 or less once it can be collected.
    std::int64_t SecondsToNextStep() const;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void KeepCounted();
    std::string Label() const;
    void PayStep();
    void ShowBSState();
    void FlyCoins() const;
    eng::Routine CountDown();

    CollectClock clock_;
    std::int64_t keptCounted_ = 0;
};
