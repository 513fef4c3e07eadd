#pragma once
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "game/bonuses/KindofPopups.h"

class TimeView;

// The six promotion popups: which offers the calendar allows today, and
// showing one of them over the shared dimming mask, which closes it like any
// panel. Every offer open now can be paged to from any other: arrows step
// round them, and a row of dots (one per offer) jumps straight to one.
// Sits on the scene object "Popup".
class PopupsControl : public eng::Component {
public:
    static constexpr const char* kObjectName = "Popup";
    static constexpr const char* kTimeChildName = "Time";
    // Under each popup: the arrows and dots that page through the offers open now.
    static constexpr const char* kPagerName = "objPager";
    static constexpr const char* kPrevName = "btnPrevDeal";
    static constexpr const char* kNextName = "btnNextDeal";
    static constexpr const char* kDotName = "dots_";
    static constexpr const char* kDotPictureName = "imgDot";
    static constexpr float kDotPitch = 56;

    eng::Ref<eng::SceneObject> GO_Super;
    eng::Ref<eng::SceneObject> GO_Special;
    eng::Ref<eng::SceneObject> GO_Limited;
    eng::Ref<eng::SceneObject> GO_Welcome;
    eng::Ref<eng::SceneObject> GO_HotWeekend;
    eng::Ref<eng::SceneObject> GO_HappyHour;
    std::vector<eng::Ref<eng::SceneObject>> GO_List;
    static constexpr std::array<KindofPopups, kKindofPopupsCount> showOrder{
        KindofPopups::Super,   KindofPopups::Special,    KindofPopups::Limited,
        KindofPopups::Welcome, KindofPopups::HotWeekend, KindofPopups::HappyHour};

    static PopupsControl* Instance() { return Registered().get(); }

    bool CanBuyThis(KindofPopups kind) const;
    void ShowPop(KindofPopups kind);
    void ShowDealNow();
    void ClosePop(KindofPopups kind);
    void CloseAllPop();
    void InitPopups();
    // Whether ShowDealNow would show a popup now.
    bool HasDealNow();
    // Every offer that can be shown now, in showOrder.
    std::vector<KindofPopups> DealsNow();
    // The popup shown, if any.
    std::optional<KindofPopups> OpenPop() const;
    // Shows the offer open now `step` places after (before, when negative) the one shown, round the list.
    void PageDeals(int step);
    // Shows the index-th offer open now in place of the one shown.
    void ShowDealAt(std::size_t index);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static bool Known(KindofPopups kind);
    eng::SceneObject* PopupOf(KindofPopups kind) const;
    bool OfferRunning(KindofPopups kind);
    std::optional<KindofPopups> FirstEligible() const;
    bool CanShow(KindofPopups kind);
    void Open(KindofPopups kind);
    void ShowPager(KindofPopups kind);

    // Whether each offer's marker key still allows it. Nothing in the game writes
    // the markers, so they are read once, as the popups are set up: the lobby's
    // badge asks every second.
    bool OfferOpen(KindofPopups kind) const;
    std::array<bool, kKindofPopupsCount> markerAllows_{true, true, true, true, true, true};

    static eng::Ref<PopupsControl>& Registered();
};
