#pragma once
#include "game/presentation/UISettingPanel.h"

namespace eng {
class SceneObject;
}

// The settings panel, centred in parent, named "UISettingPanel":
//   txtSettingTitle                 "SETTINGS"
//   txtMusic, btnMusic              the music switch (OnBtnMusic)
//   txtSound, btnSound              the sound-effects switch (OnBtnSound)
//   txtNotifi, btnNotifi            the notification switch, shown as stored
//   txtTrainer, btnTrainer          the trainer switch (OnBtnTrainer)
//   txtFourColorDeck, btnFourColorDeck  the four-colour deck (OnBtnFourColorDeck)
//   txtDealSpeed, btnDealSpeed      the deal speed (OnBtnDealSpeed), captioned with the speed
//   btnRate                         opens the rate dialog
//   btnClose                        closes the panel
// The two-way switches show the toggle pictures of the sprite library. The panel
// applies the stored switches and hides itself at set-up.
UISettingPanel& BuildSettingPanel(eng::SceneObject& parent);
