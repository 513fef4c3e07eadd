/*
 * Runs a two-step dialog inside one object: a star form, then a store prompt. Awake finds the
 * parts, hides the object and wires the fixed buttons; OpenLocalRateForm wires the stars and shows
 * the form with none lit. A star tap goes through RateStarsNum, which enables submit, and
 * ConfirmLocalRate then closes the dialog or moves on to the prompt. Accepting the prompt calls
 * rateApp on the purchase manager and stores the rated flag. Parts that were not found are skipped
 * at each step.
 */
#include "game/store/RateApp.h"

#include <string>

#include "engine/core/Instance.h"
#include "engine/services/SettingsAccess.h"
#include "engine/services/SettingsReader.h"
#include "engine/services/StateReport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/presentation/AnimTool.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundNames.h"
#include "game/store/IAPManager.h"

eng::Ref<RateApp>& RateApp::instance() { return eng::InstanceOf<RateApp>(); }

namespace {
eng::Button* ButtonNamed(const eng::SceneObject& root, const char* name) {
    eng::SceneObject* found = root.FindDeep(name);
    return found ? found->GetComponent<eng::Button>() : nullptr;
}

void Paint(eng::Button* button, eng::Color color) {
    if (!button) return;
    if (auto* image = button->GetComponent<eng::Image>()) image->SetColor(color);
}

void Show(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void RateApp::Awake() {
    instance() = this;
    // Read once, so a value of another kind is named once.
    rated_ = IsRated();
    // Reports the cached rated_, so asking for the state does not read the settings again.
    eng::StateReport::Register(*this, "isRated", [this] { return rated_ ? "1" : "0"; });
    FindParts();
    gameObject().SetActive(false);
    // Needs FindParts to have run: a button that is still null here gets no action.
    WireButtons();
}

void RateApp::OnDestroy() {
    // Clears the shared reference only while it still points here, so destroying an old dialog
    // leaves a newer one registered.
    if (instance() == this) instance() = nullptr;
}

void RateApp::FindParts() {
    const eng::SceneObject& self = gameObject();
    localRateForm = self.FindDeep("localRateForm");
    rateStars = self.FindDeep("rateStars");
    subForm = self.FindDeep("subForm");
    submitButton = ButtonNamed(self, "submitButton");
    noThanks = ButtonNamed(self, "noThanks");
    rateInGooglePlayButton = ButtonNamed(self, "rateInGooglePlayButton");
    declineButton = ButtonNamed(self, "declineButton");
}

void RateApp::WireButtons() {
    auto clicked = [this](const eng::Ref<eng::Button>& button, std::function<void()> action) {
        if (button) button->onClick.Add(*this, std::move(action));
    };
    clicked(submitButton, [this] {
        SoundManager::PlayIfRunning(sound::names::kPa);
        ConfirmLocalRate();
    });
    clicked(noThanks, [this] {
        SoundManager::PlayIfRunning(sound::names::kPa);
        CloseLocalRateForm();
        ClosePanel();
    });
    clicked(declineButton, [this] {
        SoundManager::PlayIfRunning(sound::names::kPa);
        CloseGooglePlayRateForm();
        ClosePanel();
    });
    clicked(rateInGooglePlayButton, [this] { RateAppInGooglePlay(); });
}

bool RateApp::IsRated() { return eng::SettingsReader::OneOf(kRatedKey, 0, {0, 1}) == 1; }
void RateApp::IsRated(bool value) { eng::Settings::Store().SetInt(kRatedKey, value ? 1 : 0); }

eng::Button* RateApp::Star(int i) const {
    return rateStars ? ButtonNamed(*rateStars, ("rateStars_" + std::to_string(i)).c_str()) : nullptr;
}

void RateApp::ShowStars(int lit) const {
    // Stars count from 0, so lit = 3 lights rateStars_0 to rateStars_2 and greys the last two; 0
    // greys the whole row.
    for (int i = 0; i < kStars; ++i) Paint(Star(i), i < lit ? kLit : kGrey);
}

void RateApp::ShowSubmit(bool enabled) const {
    Paint(submitButton.get(), enabled ? kLit : kGrey);
    if (submitButton) submitButton->SetInteractable(enabled);
}

void RateApp::OpenLocalRateForm() {
    gameObject().SetActive(true);
    Show(localRateForm, true);
    Show(subForm, false);
    ShowStars(0);
    for (int i = 0; i < kStars; ++i) {
        eng::Button* star = Star(i);
        if (!star) continue;
        // The form can be opened many times; without clearing, each opening would add one more
        // handler to every star.
        star->onClick.Clear();
        // Turns the index into a rating: rateStars_0 gives 1 and rateStars_4 gives 5.
        star->onClick.Add(*this, [this, i] { RateStarsNum(i + 1); });
    }
    // rateStarNum keeps the choice of an earlier opening, so submit stays disabled until a star is
    // tapped and sets it anew.
    ShowSubmit(false);
    // The mask gets ClosePanel as its callback, tied to this dialog being alive.
    if (AnimTool* anim = AnimTool::instance().get())
        anim->ShowMask(true, &gameObject(), eng::WhileAlive(*this, [this] { ClosePanel(); }));
    SoundManager::PlayIfRunning(sound::names::kPanelShow);
}

void RateApp::RateStarsNum(int num) {
    rateStarNum = num;
    ShowSubmit(true);
    ShowStars(num);
}

void RateApp::ConfirmLocalRate() {
    CloseLocalRateForm();
    // A rating of 3 ends the dialog here, while 4 or 5 keeps it open and shows subForm in place of
    // the star form.
    if (rateStarNum < kStoreRating)
        ClosePanel();
    else
        OpenGooglePlayRateForm();
}

void RateApp::RateAppInGooglePlay() {
    CloseGooglePlayRateForm();
    if (IAPManager::instance()) IAPManager::instance()->rateApp();
    // Writes the setting for later runs; rated_ is set beside it because it was read only once, in
    // Awake.
    IsRated(true);
    rated_ = true;
}

void RateApp::CloseLocalRateForm() { Show(localRateForm, false); }
void RateApp::OpenGooglePlayRateForm() { Show(subForm, true); }

void RateApp::CloseGooglePlayRateForm() {
    Show(subForm, false);
    ClosePanel();
}

// May be called twice in a row, as the decline button does through CloseGooglePlayRateForm. The
// activeSelf test lets only the first call put the mask away, and it has to come before the object
// is deactivated.
void RateApp::ClosePanel() {
    // The mask lies inside the dialog: put it away with it.
    if (AnimTool* anim = AnimTool::instance().get(); anim && gameObject().activeSelf()) anim->ShowMask(false, &gameObject());
    gameObject().SetActive(false);
}
