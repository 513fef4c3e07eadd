/*
 * Decides which promotion popup may be shown and opens or closes it together with the shared mask.
 * An offer passes up to three tests: its stored marker, the calendar's state for today, and a
 * countdown that has not finished. The markers are read once in InitPopups, while the calendar and
 * countdown are asked each time. ShowDealNow and HasDealNow pick their candidate through
 * FirstEligible, so they agree on which offer is current.
 */
#include "game/bonuses/PopupsControl.h"

#include <string>

#include "game/bonuses/TimeView.h"
#include "game/bonuses/Time_Manager.h"
#include "engine/anim/Tweening.h"
#include "engine/services/SettingsReader.h"
#include "game/presentation/AnimTool.h"

eng::Ref<PopupsControl> PopupsControl::instance_;

namespace {
bool StateToday(TimeState state) {
    const Time_Manager* calendar = Time_Manager::Instance();
    // Without a calendar no state holds, so no offer can be bought.
    return calendar && calendar->Has(state);
}

// The offer's marker key: above 0, the offer is no longer made.
bool MarkerAllows(KindofPopups kind) {
    // A missing key reads as 0, so an offer is open until something stores a positive number. The
    // full 32-bit range is passed as the limits, so no stored value of that size is out of bounds.
    return eng::SettingsReader::Int("popup" + std::string(EnumName(kind)), 0, INT32_MIN, INT32_MAX) <= 0;
}

// A pop-in still running would leave the popup half grown at its next showing.
void Hide(eng::SceneObject* popup) {
    if (!popup) return;
    // The tween is stopped before the scale is restored; the other way round it could change the
    // scale again.
    eng::tween::KillTweensOf(*popup);
    popup->SetLocalScale(1);
    popup->SetActive(false);
}
}  // namespace

void PopupsControl::Awake() { instance_ = this; }

void PopupsControl::Start() { InitPopups(); }

void PopupsControl::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void PopupsControl::InitPopups() {
    GO_List = {GO_HappyHour, GO_Special, GO_Limited, GO_HotWeekend, GO_Welcome, GO_Super};
    // HotWeekend and HappyHour have no marker and depend on the calendar alone. A marker stored
    // later takes effect here only when InitPopups runs again.
    for (KindofPopups kind : {KindofPopups::Super, KindofPopups::Special, KindofPopups::Limited, KindofPopups::Welcome})
        markerAllows_[static_cast<std::size_t>(kind)] = MarkerAllows(kind);
    CloseAllPop();
}

// An enum value cast from a number can lie outside the named kinds; the public entry points that
// take a kind to open or close check it here first.
bool PopupsControl::Known(KindofPopups kind) {
    const auto value = static_cast<int>(kind);
    return value >= 0 && value < kKindofPopupsCount;
}

eng::SceneObject* PopupsControl::PopupOf(KindofPopups kind) const {
    switch (kind) {
        case KindofPopups::Super: return GO_Super.get();
        case KindofPopups::Special: return GO_Special.get();
        case KindofPopups::Limited: return GO_Limited.get();
        case KindofPopups::Welcome: return GO_Welcome.get();
        case KindofPopups::HotWeekend: return GO_HotWeekend.get();
        case KindofPopups::HappyHour: return GO_HappyHour.get();
    }
    return nullptr;
}

bool PopupsControl::OfferOpen(KindofPopups kind) const { return markerAllows_[static_cast<std::size_t>(kind)]; }

// The first four kinds need both an open marker and their day; the last two need only the day.
bool PopupsControl::CanBuyThis(KindofPopups kind) const {
    switch (kind) {
        case KindofPopups::Super: return OfferOpen(kind) && StateToday(TimeState::IsSuperDay);
        case KindofPopups::Special: return OfferOpen(kind) && StateToday(TimeState::IsSpecial);
        case KindofPopups::Limited: return OfferOpen(kind) && StateToday(TimeState::IsLimiteDay);
        case KindofPopups::Welcome: return OfferOpen(kind) && StateToday(TimeState::IsWelcome);
        case KindofPopups::HotWeekend: return StateToday(TimeState::IsHotWeekend);
        case KindofPopups::HappyHour: return StateToday(TimeState::IsHappyHour);
    }
    return false;
}

// The countdown is brought up to now before it is read: a hidden view still
// holds the text of its last showing, which may be days old.
bool PopupsControl::OfferRunning(KindofPopups kind) {
    // The welcome offer is not limited by a countdown, so it counts as running without looking for
    // a view.
    if (kind == KindofPopups::Welcome) return true;
    eng::SceneObject* popup = PopupOf(kind);
    eng::SceneObject* time = popup ? popup->FindDeep(kTimeChildName) : nullptr;
    TimeView* view = time ? time->GetComponent<TimeView>() : nullptr;
    // A missing popup, time child or view means the countdown cannot be read, and the offer is
    // treated as over.
    if (!view) return false;
    view->Refresh();
    return view->TimeComputations() != TimeView::kComplete;
}

void PopupsControl::ShowPop(KindofPopups kind) {
    // Known comes first because the later tests use the kind. The popup is looked up before the
    // mask is raised, so a missing popup does not leave the mask up alone.
    if (!Known(kind) || !CanBuyThis(kind) || !OfferRunning(kind)) return;
    eng::SceneObject* popup = PopupOf(kind);
    if (!popup) return;
    if (Mask) Mask->SetActive(true);
    if (AnimTool::instance)
        AnimTool::instance->ScaleOpen(*popup, 0, true);
    else
        popup->SetActive(true);
}

std::optional<KindofPopups> PopupsControl::FirstEligible() const {
    // Goes by the order of showOrder and checks marker and calendar only; the countdown is left to
    // the callers.
    for (KindofPopups kind : showOrder)
        if (CanBuyThis(kind)) return kind;
    return std::nullopt;
}

void PopupsControl::ShowDealNow() {
    // Only the first eligible offer is tried. If its countdown has finished ShowPop opens nothing,
    // and later offers in the order are not considered.
    if (const auto kind = FirstEligible()) ShowPop(*kind);
}

bool PopupsControl::HasDealNow() {
    const auto kind = FirstEligible();
    // Applies the same countdown test as ShowPop to the same candidate. Asking also refreshes that
    // popup's countdown text.
    return kind && OfferRunning(*kind);
}

void PopupsControl::ClosePop(KindofPopups kind) {
    if (!Known(kind)) return;
    // The mask is shared by all popups and is lowered even when this kind has no popup object.
    if (Mask) Mask->SetActive(false);
    Hide(PopupOf(kind));
}

void PopupsControl::CloseAllPop() {
    // Also the starting state: InitPopups ends here, so popups left active in the scene are
    // hidden.
    for (const auto& popup : GO_List) Hide(popup.get());
    if (Mask) Mask->SetActive(false);
}
