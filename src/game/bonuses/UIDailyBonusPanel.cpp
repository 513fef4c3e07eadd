/*
 * Pays one step of the reward ladder per day and draws the panel that shows it. StartDailyBonus
 * loads the stored day and step, then redraws the ladder, ticks and today's card; Start runs it
 * once, and WatchMidnight runs it again when the day has moved on. OnBtnCollect pays through
 * PayToday, which writes the store, and then brings the view up to date. lastBonusDay and
 * curBonusLevel mirror the store, so the other methods decide from them without reading it.
 */
#include "game/bonuses/UIDailyBonusPanel.h"

#include <algorithm>

#include <limits>
#include <string>

#include "engine/core/Instance.h"
#include "engine/services/SettingsAccess.h"
#include "engine/services/SettingsReader.h"
#include "engine/services/SettingsTransaction.h"
#include "engine/services/StateReport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/bonuses/BonusClock.h"
#include "game/presentation/AnimTool.h"
#include "game/presentation/PanelPop.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundNames.h"
#include "game/progress/GameData.h"

namespace {
void SetShown(const eng::Ref<eng::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}
}  // namespace

eng::Ref<UIDailyBonusPanel>& UIDailyBonusPanel::instance() { return eng::InstanceOf<UIDailyBonusPanel>(); }

void UIDailyBonusPanel::Awake() {
    instance() = this;
    eng::StateReport::Register(*this, "dailyLevel", [this] { return std::to_string(curBonusLevel); });
}

void UIDailyBonusPanel::OnDestroy() {
    // A newer panel may have taken the slot in Awake, so only the current holder clears it.
    if (instance() == this) instance() = nullptr;
}

void UIDailyBonusPanel::Start() {
    AfterStart = true;
    BaseTime = BonusClock::BaseTime();
    NowDay = BonusClock::Today();
    gameObject().SetAnchoredPosition({0, 0});
    imgHook.clear();
    if (hookParent)
        for (const auto& child : hookParent->children())
            if (auto* tick = child->GetComponent<eng::Image>()) imgHook.emplace_back(tick);
    // Needs imgHook filled first, because ShowTicks reads it.
    StartDailyBonus();
    gameObject().SetActive(false);
}

void UIDailyBonusPanel::OnEnable() {
    if (AfterStart) StartCoroutine(WatchMidnight());
}

// NowDay stays the day of set-up, so after a midnight every check refreshes; refreshing twice changes nothing.
eng::Routine UIDailyBonusPanel::WatchMidnight() {
    for (;;) {
        if (BonusClock::Today() > NowDay) StartDailyBonus();
        co_await eng::WaitSeconds(kRefreshSeconds);
    }
}

std::int64_t UIDailyBonusPanel::DaysSinceLast(std::int32_t today) const {
    // Widened before subtracting, since the stored day may be as low as INT32_MIN and a 32-bit
    // difference could overflow. A clock set back gives a negative result, which counts as nothing
    // to collect.
    return static_cast<std::int64_t>(today) - lastBonusDay;
}

bool UIDailyBonusPanel::IsCollectableToday() const { return DaysSinceLast(BonusClock::Today()) > 0; }

void UIDailyBonusPanel::StartDailyBonus() {
    const std::int32_t today = BonusClock::Today();
    // Nothing collected yet reads as two days ago: a missed day, so the ladder starts at its first step.
    lastBonusDay = eng::SettingsReader::Int(kLastBonusDayKey, today - 2, INT32_MIN, INT32_MAX);
    const std::int64_t sinceLast = DaysSinceLast(today);
    // The range 0 to 6 matters because the step indexes listDailyBonus unchecked.
    curBonusLevel = eng::SettingsReader::Int(kCurBonusLevelKey, 0, 0, kLadderSteps - 1);
    // A gap of exactly 1 is a consecutive day and keeps the step; last day 100 and today 102 gives
    // 2, so the climb restarts at step 0.
    if (sinceLast > 1) {
        curBonusLevel = 0;
        eng::Settings::Store().SetInt(kCurBonusLevelKey, 0);
    }
    ShowLadder();
    if (txtDailyBonus) txtDailyBonus->SetText("0");
    const bool collectable = sinceLast > 0;
    SetShown(btnCollect, collectable);
    if (collectable && txtDailyBonus) txtDailyBonus->SetText(eng::NumberFormat::N0(listDailyBonus[curBonusLevel]));
    ShowTicks();
    ShowToday();
}

int UIDailyBonusPanel::TodayStep() const {
    const std::int32_t today = BonusClock::Today();
    if (DaysSinceLast(today) > 0) return curBonusLevel;
    // Collecting has already advanced curBonusLevel, so the remembered step is used while the day
    // is unchanged.
    if (collectedStep_ >= 0 && collectedDay_ == today) return collectedStep_;
    return curBonusLevel == kLadderSteps - 1 ? curBonusLevel : std::max(0, curBonusLevel - 1);
}

void UIDailyBonusPanel::ShowToday() {
    if (!dayParent) return;
    const int today = TodayStep();
    int step = 0;
    for (const auto& card : dayParent->children())
        if (eng::SceneObject* light = card->Find(kTodayLightName)) light->SetActive(step++ == today);
}

void UIDailyBonusPanel::ShowLadder() {
    if (!txtParent) return;
    std::size_t step = 0;
    for (const auto& child : txtParent->children()) {
        auto* text = child->GetComponent<eng::Text>();
        if (!text || step >= listDailyBonus.size()) continue;
        text->SetText(eng::NumberFormat::N0(listDailyBonus[step++]));
    }
}

void UIDailyBonusPanel::ShowTicks() {
    for (std::size_t i = 0; i < imgHook.size(); ++i)
        if (imgHook[i]) imgHook[i]->gameObject().SetActive(static_cast<int>(i) < curBonusLevel);
}

void UIDailyBonusPanel::OnBtnCollect() {
    const std::int32_t today = BonusClock::Today();
    // The button is hidden once paid; a second press in the same frame finds nothing to collect.
    if (DaysSinceLast(today) <= 0) return;
    // PayToday stores the next step but leaves curBonusLevel on the paid one, which the tick and
    // FlyCoins below still need. Collecting step 2 pays 8000, stores 3, ticks hook 2 and sends 2 /
    // 2 + 6 = 7 as the coin count; only then does curBonusLevel become 3.
    PayToday(today);
    collectedStep_ = curBonusLevel;
    collectedDay_ = today;
    if (static_cast<std::size_t>(curBonusLevel) < imgHook.size() && imgHook[curBonusLevel])
        imgHook[curBonusLevel]->gameObject().SetActive(true);
    SetShown(btnCollect, false);
    FlyCoins();
    // Must advance by the same rule as the value PayToday stored, staying at 6 on the last step.
    if (curBonusLevel < kLadderSteps - 1) ++curBonusLevel;
    ShowToday();
    if (SoundManager::instance()) SoundManager::instance()->PlayClip(sound::names::kBtnCollect, 1, 0);
}

// The coins, the day and the next step change together.
void UIDailyBonusPanel::PayToday(std::int32_t today) {
    // Stays open until the function returns, so it spans the coins and both writes.
    eng::SettingsTransaction tx;
    if (GameData::instance()) GameData::instance()->AddCoins(listDailyBonus[curBonusLevel]);
    eng::ISettingsStore& store = eng::Settings::Store();
    store.SetInt(kLastBonusDayKey, today);
    lastBonusDay = today;
    store.SetInt(kCurBonusLevelKey, curBonusLevel < kLadderSteps - 1 ? curBonusLevel + 1 : curBonusLevel);
}

void UIDailyBonusPanel::FlyCoins() const {
    if (!AnimTool::instance()) return;
    const bool hasTick = static_cast<std::size_t>(curBonusLevel) < imgHook.size() && imgHook[curBonusLevel];
    // Without a tick image for this step the coins start from the panel itself.
    const eng::Vec2 start = hasTick ? imgHook[curBonusLevel]->gameObject().worldPosition() : gameObject().worldPosition();
    AnimTool::instance()->CoinCollect(start, {0, 0}, curBonusLevel / 2 + 6, {}, kCoinScatter);
}

void UIDailyBonusPanel::ShowPanel(bool isTrue) {
    if (isTrue) return PanelPop::Open(*this);
    PanelPop::Close(gameObject());
    PanelPop::PlayCloseClick();
}

void UIDailyBonusPanel::ClosePanel() { ShowPanel(false); }
