#include "game/progress/SaveWarning.h"

#include "engine/services/SettingsAccess.h"
#include "game/presentation/TipPanel.h"

void SaveWarning::Update() {
    eng::ISettingsStore& store = eng::Settings::Store();
    store.RetrySaving();
    if (warned_ || !store.SavesFail()) return;
    // Before the lobby there is no tip panel yet: the warning waits for it.
    TipPanel* tip = TipPanel::Find();
    if (!tip) return;
    tip->ShowMiniTipPanelWithString(kTip);
    warned_ = true;
}
