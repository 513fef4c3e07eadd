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
// showing one of them over a dimming layer. Sits on the scene object "Popup".
class PopupsControl : public eng::Component {
public:
    static constexpr const char* kObjectName = "Popup";
    static constexpr const char* kTimeChildName = "Time";

    eng::Ref<eng::SceneObject> GO_Super;
    eng::Ref<eng::SceneObject> GO_Special;
    eng::Ref<eng::SceneObject> GO_Limited;
    eng::Ref<eng::SceneObject> GO_Welcome;
    eng::Ref<eng::SceneObject> GO_HotWeekend;
    eng::Ref<eng::SceneObject> GO_HappyHour;
    eng::Ref<eng::SceneObject> Mask;
    std::vector<eng::Ref<eng::SceneObject>> GO_List;
    static constexpr std::array<KindofPopups, kKindofPopupsCount> showOrder{
        KindofPopups::Super,   KindofPopups::Special,    KindofPopups::Limited,
        KindofPopups::Welcome, KindofPopups::HotWeekend, KindofPopups::HappyHour};

    static PopupsControl* Instance() { return instance_.get(); }

    bool CanBuyThis(KindofPopups kind) const;
    void ShowPop(KindofPopups kind);
    void ShowDealNow();
    void ClosePop(KindofPopups kind);
    void CloseAllPop();
    void InitPopups();
    // Whether ShowDealNow would show a popup now.
    bool HasDealNow();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static bool Known(KindofPopups kind);
    eng::SceneObject* PopupOf(KindofPopups kind) const;
    bool OfferRunning(KindofPopups kind);
    std::optional<KindofPopups> FirstEligible() const;

    // Whether each offer's marker key still allows it. Nothing in the game writes
    // the markers, so they are read once, as the popups are set up: the lobby's
    // badge asks every second.
    bool OfferOpen(KindofPopups kind) const;
    std::array<bool, kKindofPopupsCount> markerAllows_{true, true, true, true, true, true};

    static eng::Ref<PopupsControl> instance_;
};
