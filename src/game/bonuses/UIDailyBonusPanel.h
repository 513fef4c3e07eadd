#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/anim/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Clock.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

// The daily bonus: one reward per calendar day, climbing a seven-step ladder
// while the player collects on consecutive days and starting again after a
// missed day. While open it looks at the clock every second, so a panel left
// open across midnight offers the next day's reward.
class UIDailyBonusPanel : public eng::Component {
public:
    static constexpr int kLadderSteps = 7;
    static constexpr std::array<std::int32_t, kLadderSteps> kDailyBonus{5000, 6000, 8000, 10000, 12000, 15000, 20000};
    static constexpr const char* kLastBonusDayKey = "lastBonusDay";
    static constexpr const char* kCurBonusLevelKey = "curBonusLevel";
    static constexpr float kRefreshSeconds = 1;
    static constexpr float kCoinScatter = 1;
    static constexpr const char* kTodayLightName = "imgToday";

    static eng::Ref<UIDailyBonusPanel>& instance();

    std::array<std::int32_t, kLadderSteps> listDailyBonus = kDailyBonus;
    std::int32_t curBonusLevel = 0;
    eng::Ref<eng::SceneObject> txtParent;
    eng::Ref<eng::SceneObject> hookParent;
    // The seven day cards in ladder order; today's shows its child "imgToday".
    eng::Ref<eng::SceneObject> dayParent;
    std::vector<eng::Ref<eng::Image>> imgHook;
    eng::Ref<eng::Text> txtDailyBonus;
    eng::Ref<eng::Button> btnCollect;
    eng::DateTime BaseTime;
    std::int32_t NowDay = 0;
    bool AfterStart = false;
    // "lastBonusDay" as last read or written.
    std::int32_t lastBonusDay = 0;

    // Whether today's reward is still to be collected (no store read: the lobby's badge asks every second).
    bool IsCollectableToday() const;

    void ShowPanel(bool isTrue);
    void ClosePanel();
    void OnBtnCollect();
    void StartDailyBonus();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::int64_t DaysSinceLast(std::int32_t today) const;
    void ShowLadder();
    void ShowTicks();
    // Today's card: the step to collect, or the one collected today.
    void ShowToday();
    int TodayStep() const;
    void PayToday(std::int32_t today);
    void FlyCoins() const;
    eng::Routine WatchMidnight();

    // The step collected this run, and on which day: after a week of collecting the
    // stored step stays on the seventh, whether collected today or the day before.
    int collectedStep_ = -1;
    std::int32_t collectedDay_ = 0;
};
