/*
 * Decides which promotion offers can be shown and swaps their popups over the shared mask. An
 * offer passes three gates: its stored marker (for four of the six), the calendar state held by
 * Time_Manager, and a countdown that has not run out. Markers are read once in InitPopups, while
 * the calendar and countdowns are asked on every call. No field records which popup is open;
 * OpenPop finds it from the active scene objects. Paging and the dots both index the list DealsNow
 * builds, so they share its order.
 */
#include "game/bonuses/PopupsControl.h"

#include <algorithm>
#include <string>

#include "engine/core/Instance.h"
#include "game/bonuses/TimeView.h"
#include "game/presentation/AnimTool.h"
#include "game/bonuses/Time_Manager.h"
#include "engine/anim/Tweening.h"
#include "engine/services/SettingsReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/art/Palette.h"
#include "game/presentation/PanelPop.h"

eng::Ref<PopupsControl>& PopupsControl::Registered() { return eng::InstanceOf<PopupsControl>(); }

namespace {
// Without a calendar no state holds, so every offer is shut.
bool StateToday(TimeState state) {
    const Time_Manager* calendar = Time_Manager::Instance();
    return calendar && calendar->Has(state);
}

std::string MarkerKey(KindofPopups kind) { return "popup" + std::string(EnumName(kind)); }

// The offer's marker key: above 0, the offer is no longer made.
bool MarkerAllows(KindofPopups kind) { return eng::SettingsReader::Int(MarkerKey(kind), 0, INT32_MIN, INT32_MAX) <= 0; }

// At once: a pop still running would leave the popup half grown at its next showing.
void Hide(eng::SceneObject* popup) {
    if (!popup || !popup->activeSelf()) return;
    if (AnimTool* anim = AnimTool::instance().get()) anim->ShowMask(false, popup);
    eng::tween::KillTweensOf(*popup);
    popup->SetLocalScale(1);
    popup->SetActive(false);
}

// The dot of the offer shown is lit; the dots shown stay centred under the popup.
void ShowDot(eng::SceneObject& dot, float x, bool shown, bool current) {
    dot.SetActive(shown);
    dot.SetAnchoredPosition({x, dot.anchoredPosition().y});
    eng::SceneObject* picture = dot.Find(PopupsControl::kDotPictureName);
    if (auto* image = picture ? picture->GetComponent<eng::Image>() : nullptr)
        image->SetColor(current ? art::palette::kGold : art::palette::kSky.WithAlpha(0.55f));
}
}  // namespace

void PopupsControl::Awake() { Registered() = this; }

void PopupsControl::Start() { InitPopups(); }

void PopupsControl::OnDestroy() {
    // Clears the entry only if it is still this object, so another instance registered since then
    // stays reachable.
    if (Registered() == this) Registered() = nullptr;
}

void PopupsControl::InitPopups() {
    // CloseAllPop walks this list, so it must be filled before the call at the end.
    GO_List = {GO_HappyHour, GO_Special, GO_Limited, GO_HotWeekend, GO_Welcome, GO_Super};
    for (KindofPopups kind : {KindofPopups::Super, KindofPopups::Special, KindofPopups::Limited, KindofPopups::Welcome})
        markerAllows_[static_cast<std::size_t>(kind)] = MarkerAllows(kind);
    for (KindofPopups kind : {KindofPopups::HotWeekend, KindofPopups::HappyHour})
        eng::SettingsReader::Unread(MarkerKey(kind), "this offer has no marker and is made on each of its days");
    CloseAllPop();
}

// Guards against a number cast to the enum from outside its range.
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

// The index is not checked here; CanBuyThis calls this only from cases that name an offer.
bool PopupsControl::OfferOpen(KindofPopups kind) const { return markerAllows_[static_cast<std::size_t>(kind)]; }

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
    // Welcome has no end date: TimeView gives it zero days and would read "Complete" at once, so
    // it must be answered before the view is asked.
    if (kind == KindofPopups::Welcome) return true;
    eng::SceneObject* popup = PopupOf(kind);
    eng::SceneObject* time = popup ? popup->FindDeep(kTimeChildName) : nullptr;
    TimeView* view = time ? time->GetComponent<TimeView>() : nullptr;
    // An offer whose popup, "Time" child or TimeView is absent counts as ended.
    if (!view) return false;
    view->Refresh();
    return view->TimeComputations() != TimeView::kComplete;
}

// The calendar is asked before the countdown, so a view is refreshed only for an offer allowed
// today. Both are needed because the calendar states can be older than the countdown: a Limited
// offer allowed on Thursday is still listed after midnight, but its view then reads "Complete".
bool PopupsControl::CanShow(KindofPopups kind) { return Known(kind) && CanBuyThis(kind) && OfferRunning(kind); }

void PopupsControl::ShowPop(KindofPopups kind) {
    if (CanShow(kind) && PopupOf(kind)) Open(kind);
}

// Over the shared mask, whose tap (or the back key) closes it; an offer shown
// before is put away only once the new one lies over the mask, so the dimming stays.
void PopupsControl::Open(KindofPopups kind) {
    // Read before the new popup opens; afterwards two popups could be active, and OpenPop would
    // answer whichever comes first in showOrder.
    const std::optional<KindofPopups> shown = OpenPop();
    ShowPager(kind);
    // The callback holds a bare this, so it is tied to the life of this component.
    PanelPop::Open(*PopupOf(kind), eng::WhileAlive(*this, [this, kind] { ClosePop(kind); }));
    if (shown && *shown != kind) Hide(PopupOf(*shown));
}

// Goes by marker and calendar only; the countdown is left to the callers.
std::optional<KindofPopups> PopupsControl::FirstEligible() const {
    for (KindofPopups kind : showOrder)
        if (CanBuyThis(kind)) return kind;
    return std::nullopt;
}

void PopupsControl::ShowDealNow() {
    // Only the first allowed offer is tried. If its countdown has ended nothing opens, and
    // HasDealNow follows the same choice.
    if (const auto kind = FirstEligible()) ShowPop(*kind);
}

bool PopupsControl::HasDealNow() {
    const auto kind = FirstEligible();
    return kind && OfferRunning(*kind);
}

// Not const, because CanShow refreshes the countdown text of the offers it checks.
std::vector<KindofPopups> PopupsControl::DealsNow() {
    std::vector<KindofPopups> deals;
    for (KindofPopups kind : showOrder)
        if (CanShow(kind) && PopupOf(kind)) deals.push_back(kind);
    return deals;
}

std::optional<KindofPopups> PopupsControl::OpenPop() const {
    for (KindofPopups kind : showOrder)
        if (const eng::SceneObject* popup = PopupOf(kind); popup && popup->activeSelf()) return kind;
    return std::nullopt;
}

void PopupsControl::PageDeals(int step) {
    const std::vector<KindofPopups> deals = DealsNow();
    const std::optional<KindofPopups> shown = OpenPop();
    if (deals.empty() || !shown) return;
    const auto at = std::find(deals.begin(), deals.end(), *shown);
    const auto count = static_cast<int>(deals.size());
    // An offer that has ended while still on screen is no longer in the list, so the step is
    // counted from the first entry.
    const int from = at == deals.end() ? 0 : static_cast<int>(at - deals.begin());
    // The remainder of a negative number is negative in C++, hence the added count: of three
    // deals, one step back from 0 gives (-1 + 3) % 3 = 2, and one step on from 2 gives 0.
    ShowDealAt(static_cast<std::size_t>(((from + step) % count + count) % count));
}

void PopupsControl::ShowDealAt(std::size_t index) {
    const std::vector<KindofPopups> deals = DealsNow();
    // The list is built afresh, so an index from an earlier, longer list may be past its end and
    // is ignored. The offer already open is not opened again.
    if (index >= deals.size() || OpenPop() == deals[index]) return;
    Open(deals[index]);
}

// Arrows only when there is somewhere to go; one dot per offer open now.
void PopupsControl::ShowPager(KindofPopups kind) {
    eng::SceneObject* pager = PopupOf(kind)->FindDeep(kPagerName);
    if (!pager) return;
    const std::vector<KindofPopups> deals = DealsNow();
    pager->SetActive(deals.size() > 1);
    // Centres the row on 0: three deals put the dots at -56, 0 and 56, two at -28 and 28.
    const float first = -kDotPitch * static_cast<float>(deals.size() - 1) / 2;
    // Goes through all six dots and not just those in use, so dots left over from a longer list
    // are hidden.
    for (std::size_t i = 0; i < static_cast<std::size_t>(kKindofPopupsCount); ++i)
        if (eng::SceneObject* dot = pager->FindDeep(kDotName + std::to_string(i)))
            ShowDot(*dot, first + kDotPitch * static_cast<float>(i), i < deals.size(), i < deals.size() && deals[i] == kind);
}

void PopupsControl::ClosePop(KindofPopups kind) {
    if (!Known(kind)) return;
    eng::SceneObject* popup = PopupOf(kind);
    // Closes through PanelPop, unlike CloseAllPop, which hides each popup at once.
    if (popup && popup->activeSelf()) PanelPop::Close(*popup);
}

void PopupsControl::CloseAllPop() {
    for (const auto& popup : GO_List) Hide(popup.get());
}
