#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "game/presentation/DealSpeedChoice.h"

// The player's switches for music and sound effects: applied by muting the
// two players and kept in the settings store. The notification switch is
// only shown as stored. The trainer switch turns on the single-hand table's
// tip after a draw with a worse hold than the best. The deck switch prints
// clubs green and diamonds blue. The deal-speed switch steps through normal,
// fast and instant, its caption naming the speed.
class UISettingPanel : public eng::Component {
public:
    eng::Ref<eng::Button> btnMusic;
    eng::Ref<eng::Button> btnSound;
    eng::Ref<eng::Button> btnNotifi;
    eng::Ref<eng::Button> btnTrainer;
    eng::Ref<eng::Button> btnFourColorDeck;
    eng::Ref<eng::Button> btnDealSpeed;
    eng::Ref<eng::Button> btnStats;  // opens the statistics panel
    bool isMusicOn = true;
    bool isSoundOn = true;
    bool isNotifiOn = true;
    bool isTrainerOn = false;
    bool isFourColorDeck = false;
    DealSpeedChoice::Speed dealSpeed = DealSpeedChoice::kNormal;
    eng::SpritePtr sprToggleOn;
    eng::SpritePtr sprToggleOff;
    static eng::Ref<UISettingPanel>& instance();
    static constexpr const char* kTrainerKey = "trainer";

    // As stored; off unless switched on.
    static bool IsTrainerOn();

    void InitSetting();
    void SetMusic(bool isTrue);
    void SetSound(bool isTrue);
    void OnBtnMusic();
    void OnBtnSound();
    void SetTrainer(bool isTrue);
    void OnBtnTrainer();
    // Every card on the table, large and small, takes the new inks at once.
    void SetFourColorDeck(bool isTrue);
    void OnBtnFourColorDeck();
    void SetDealSpeed(DealSpeedChoice::Speed speed);
    // Normal, fast, instant, then normal again.
    void OnBtnDealSpeed();
    void ShowPanel(bool isTrue);
    void ClosePanel();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowToggle(const eng::Ref<eng::Button>& button, bool isOn) const;
    void ShowFourColorDeck();
    void ShowDealSpeed();
};
