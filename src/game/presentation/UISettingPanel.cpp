/*
 * Loads the player's stored switches, shows them on the buttons and puts them into effect. Start
 * runs InitSetting and then hides the panel, so the stored choices apply before the panel is first
 * opened. A tap goes through a Set method, which updates the field, redraws the button and writes
 * the choice to the settings store, keeping the three in step. The notification switch has no such
 * path here: it is read and shown.
 */
#include "game/presentation/UISettingPanel.h"

#include <array>
#include <string>

#include "engine/Runtime.h"
#include "engine/core/Instance.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Audio.h"
#include "engine/services/SettingsAccess.h"
#include "engine/services/SettingsReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/FourColourDeck.h"
#include "game/presentation/PanelPop.h"

eng::Ref<UISettingPanel>& UISettingPanel::instance() { return eng::InstanceOf<UISettingPanel>(); }

namespace {
constexpr const char* kMusicKey = "isMusicOn";
constexpr const char* kSoundKey = "isSoundOn";
constexpr const char* kNotifiKey = "isNotifiOn";
constexpr int kOn = 1;
constexpr int kOff = -1;
constexpr int kDeckOff = 0;  // the deck switch is stored as 1 or 0
// Indexed by the value of DealSpeedChoice::Speed, so the names must stand in the order of that
// enum. Their count also decides where OnBtnDealSpeed wraps.
constexpr std::array<const char*, 3> kSpeedNames{"NORMAL", "FAST", "INSTANT"};

// unset is the reading for a key without a stored choice: on for music, sound and notifications,
// off for the trainer.
bool ReadSwitch(const char* key, int unset = kOn) {
    return eng::SettingsReader::OneOf(key, unset, {kOn, kOff}) == kOn;
}
void StoreSwitch(const char* key, bool isOn) { eng::Settings::Store().SetInt(key, isOn ? kOn : kOff); }
}  // namespace

void UISettingPanel::Awake() { instance() = this; }

void UISettingPanel::OnDestroy() {
    // Another panel may have registered itself since; its entry must stay.
    if (instance() == this) instance() = nullptr;
}

void UISettingPanel::Start() {
    InitSetting();
    gameObject().SetActive(false);
}

void UISettingPanel::InitSetting() {
    isMusicOn = ReadSwitch(kMusicKey);
    isSoundOn = ReadSwitch(kSoundKey);
    isNotifiOn = ReadSwitch(kNotifiKey);
    isTrainerOn = IsTrainerOn();
    ShowToggle(btnNotifi, isNotifiOn);
    ShowToggle(btnTrainer, isTrainerOn);
    isFourColorDeck = eng::SettingsReader::OneOf(FourColourDeck::kKey, kDeckOff, {kDeckOff, kOn}) == kOn;
    ShowFourColorDeck();
    dealSpeed = DealSpeedChoice::Stored();
    ShowDealSpeed();
    // Going through the setters brings the stored choice to the audio device at start. They also
    // write the value just read back to the store.
    SetMusic(isMusicOn);
    SetSound(isSoundOn);
}

void UISettingPanel::SetMusic(bool isTrue) {
    isMusicOn = isTrue;
    ShowToggle(btnMusic, isTrue);
    eng::Audio::Device().SetMusicMute(!isTrue);
    StoreSwitch(kMusicKey, isTrue);
}

void UISettingPanel::SetSound(bool isTrue) {
    isSoundOn = isTrue;
    ShowToggle(btnSound, isTrue);
    eng::Audio::Device().SetClipMute(!isTrue);
    StoreSwitch(kSoundKey, isTrue);
}

// Reads the store and not the field, so it can be asked where no panel exists.
bool UISettingPanel::IsTrainerOn() { return ReadSwitch(kTrainerKey, kOff); }

void UISettingPanel::SetTrainer(bool isTrue) {
    isTrainerOn = isTrue;
    ShowToggle(btnTrainer, isTrue);
    StoreSwitch(kTrainerKey, isTrue);
}

void UISettingPanel::OnBtnTrainer() { SetTrainer(!isTrainerOn); }

void UISettingPanel::SetFourColorDeck(bool isTrue) {
    isFourColorDeck = isTrue;
    ShowFourColorDeck();
    eng::Settings::Store().SetInt(FourColourDeck::kKey, isTrue ? kOn : kDeckOff);
}

void UISettingPanel::ShowFourColorDeck() {
    ShowToggle(btnFourColorDeck, isFourColorDeck);
    // Set comes before the redraw, so ShowInks runs under the new choice.
    FourColourDeck::Set(isFourColorDeck);
    for (IInkedCard* card : eng::Runtime::current().scenes().FindObjectsOfType<IInkedCard>(true)) card->ShowInks();
}

void UISettingPanel::SetDealSpeed(DealSpeedChoice::Speed speed) {
    dealSpeed = speed;
    ShowDealSpeed();
    eng::Settings::Store().SetInt(DealSpeedChoice::kKey, speed);
}

void UISettingPanel::ShowDealSpeed() {
    // Comes before the button check, so the speed takes effect even on a panel without that
    // button.
    DealSpeedChoice::Set(dealSpeed);
    if (!btnDealSpeed) return;
    if (auto* caption = btnDealSpeed->gameObject().GetComponentInChildren<eng::Text>(true))
        caption->SetText(kSpeedNames[static_cast<std::size_t>(dealSpeed)]);
}

void UISettingPanel::OnBtnDealSpeed() {
    // Wraps after the last name: from INSTANT, (2 + 1) % 3 gives 0, which is NORMAL.
    SetDealSpeed(static_cast<DealSpeedChoice::Speed>((dealSpeed + 1) % std::ssize(kSpeedNames)));
}

void UISettingPanel::OnBtnFourColorDeck() { SetFourColorDeck(!isFourColorDeck); }
void UISettingPanel::OnBtnMusic() { SetMusic(!isMusicOn); }
void UISettingPanel::OnBtnSound() { SetSound(!isSoundOn); }

void UISettingPanel::ShowPanel(bool isTrue) {
    // Opening returns here, so the click below sounds for closing alone.
    if (isTrue) return PanelPop::Open(*this);
    PanelPop::Close(gameObject());
    PanelPop::PlayCloseClick();
}

void UISettingPanel::ClosePanel() { ShowPanel(false); }

void UISettingPanel::ShowToggle(const eng::Ref<eng::Button>& button, bool isOn) const {
    // A missing button or picture just leaves the switch undrawn; the callers still apply and
    // store it.
    if (!button) return;
    if (auto* picture = button->GetComponent<eng::Image>()) picture->SetSprite(isOn ? sprToggleOn : sprToggleOff);
}
