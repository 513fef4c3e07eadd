#include "game/bonuses/UITimeCollect.h"

#include <cstdio>

#include "engine/input/Input.h"
#include "engine/services/DevMode.h"
#include "engine/services/Log.h"
#include "engine/services/SettingsAccess.h"
#include "engine/services/SettingsReader.h"
#include "engine/services/SettingsTransaction.h"
#include "engine/services/StateReport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/bonuses/BonusClock.h"
#include "game/bonuses/OwedWheel.h"
#include "game/bonuses/TimeCollectGame.h"
#include "game/presentation/AnimTool.h"
#include "game/presentation/PanelPop.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundNames.h"
#include "game/progress/GameData.h"

namespace {
void PlayClip(const char* clip) {
    if (SoundManager::instance()) SoundManager::instance()->PlayClip(clip, 1, 0);
}

// "mm:ss" of a wait; one that has run out reads 00:00, never a negative number.
std::string MinutesSeconds(std::int64_t remaining) {
    if (remaining < 0) remaining = 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(remaining / 60 % 60),
                  static_cast<long long>(remaining % 60));
    return text;
}
}  // namespace

void UITimeCollect::Awake() {
    eng::StateReport::Register(*this, "collectCount", [this] { return std::to_string(collectCount); });
    eng::StateReport::Register(*this, "nextSeconds", [this] { return std::to_string(nextSeconds); });
}

void UITimeCollect::Start() {
    BaseTime = BonusClock::BaseTime();
    imgCollectPoint.clear();
    if (collectPointTrans)
        for (const auto& child : collectPointTrans->children())
            if (auto* marker = child->GetComponent<eng::Image>()) imgCollectPoint.emplace_back(marker);
    collectCount = eng::SettingsReader::Int(kCollectCountKey, 0, 0, kSteps - 1);
    const std::int64_t first = BonusClock::FirstSecond(), last = BonusClock::LastSecond();
    keptCounted_ = eng::SettingsReader::DecimalText(kSeenSecondsKey, first, first, last);
    nextSeconds = eng::SettingsReader::DecimalTextOrInt(kNextSecondsKey, 0, first, last + kNeedTime.back() * 60);
    clock_.Start(keptCounted_);
    InitCollect();
    UpdateUI();
    if (btnCollect) btnCollect->gameObject().SetActive(false);
    StartCoroutine(CountDown());
    AfterStart = true;
}

void UITimeCollect::OnEnable() {
    if (AfterStart) StartCoroutine(CountDown());
}

eng::Routine UITimeCollect::CountDown() {
    for (;;) {
        UpdateTimeTxt();
        if (clock_.Now() != keptCounted_) KeepCounted();
        co_await eng::WaitSeconds(kTickSeconds);
    }
}

// Kept each second: a restart counts from the wall clock only past this, so a clock set back
// between runs loses no waiting done.
void UITimeCollect::KeepCounted() {
    keptCounted_ = clock_.Now();
    eng::Settings::Store().SetString(kSeenSecondsKey, std::to_string(keptCounted_));
}

void UITimeCollect::Update() {
    if (!eng::DevMode::enabled() || !eng::Input::GetKeyDown(eng::Key::V)) return;
    eng::Settings::Store().DeleteAll();
    eng::Log::Info("every stored key deleted (developer key V)");
}

// A deadline more than a full wait ahead (kept by a version that counted on the wall clock alone, after the
// clock was set back) is held to a full wait.
void UITimeCollect::InitCollect() {
    if (SecondsToNextStep() >= static_cast<std::int64_t>(listNeedTime[collectCount]) * 60)
        SetNextCollectTime(listNeedTime[collectCount]);
}

// The deadline goes with the second it is counted from.
void UITimeCollect::SetNextCollectTime(int minute) {
    eng::SettingsTransaction together;
    nextSeconds = clock_.Now() + static_cast<std::int64_t>(minute) * 60 - 1;
    eng::Settings::Store().SetString(kNextSecondsKey, std::to_string(nextSeconds));
    KeepCounted();
}

std::string UITimeCollect::Label() const {
    const std::int32_t reward = listReward[collectCount];
    return reward == 0 ? "WHEEL" : "$" + eng::NumberFormat::N0(reward);
}

std::int64_t UITimeCollect::SecondsToNextStep() const { return nextSeconds - clock_.Now(); }

void UITimeCollect::UpdateTimeTxt() {
    const std::int64_t remaining = SecondsToNextStep();
    if (txtTimeShow) txtTimeShow->SetText(Label() + " BONUS\nin  00:" + MinutesSeconds(remaining));
    ShowBSState();
    if (remaining <= 0 && btnCollect) btnCollect->gameObject().SetActive(true);
}

void UITimeCollect::UpdateUI() {
    for (std::size_t i = 0; i < imgCollectPoint.size(); ++i)
        if (imgCollectPoint[i])
            imgCollectPoint[i]->SetSprite(static_cast<int>(i) < collectCount ? sprCollectOver : sprCollectNormal);
}

void UITimeCollect::OnBtnCollect() {
    // Only a due step pays: the button is hidden at once, and a second press in the same frame finds nothing.
    if (SecondsToNextStep() > 0) return;
    if (btnCollect) btnCollect->gameObject().SetActive(false);
    PayStep();
    if (collectCount == 0) {
        if (tcGame) tcGame->StartGame();
        PlayClip(sound::names::kPanelShow);
    } else {
        FlyCoins();
    }
    UpdateTimeTxt();
    UpdateUI();
    PlayClip(sound::names::kBtnCollect);
}

// The coins (or the wheel now owed), the next step and its deadline change together.
void UITimeCollect::PayStep() {
    eng::SettingsTransaction tx;
    if (GameData::instance()) GameData::instance()->AddCoins(listReward[collectCount]);
    if (collectCount == kSteps - 1) OwedWheel::Owe();
    collectCount = collectCount + 1 == kSteps ? 0 : collectCount + 1;
    SetNextCollectTime(listNeedTime[collectCount]);
    eng::Settings::Store().SetInt(kCollectCountKey, collectCount);
}

void UITimeCollect::FlyCoins() const {
    if (!AnimTool::instance() || !btnCollect) return;
    AnimTool::instance()->CoinCollect(btnCollect->gameObject().worldPosition(), {0, 0}, collectCount + 5, {},
                                    kCoinScatter);
}

// The explanation opens like a panel, so a tap beside it or the back key closes it
// and does nothing else.
void UITimeCollect::ShowBS(bool isTrue) {
    PlayClip(sound::names::kTelevisionSet);
    if (!BS) return;
    if (isTrue) {
        ShowBSState();
        return PanelPop::Open(*BS, eng::WhileAlive(*this, [this] { ShowBS(false); }), false);
    }
    if (BS->activeSelf()) PanelPop::Close(*BS);
}

void UITimeCollect::ShowBSState() {
    if (!txtBSState) return;
    const std::int64_t left = SecondsToNextStep();
    txtBSState->SetText(left <= 0 ? "YOUR " + Label() + " BONUS IS READY: COLLECT IT!"
                                  : "NEXT: " + Label() + " BONUS IN 00:" + MinutesSeconds(left));
}
