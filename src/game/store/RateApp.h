#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace eng {
class Button;
}

// The rate dialog: a star form first; four or five stars lead to a prompt
// to rate the game in the app store, whose confirm hands over to the store
// and marks the game rated. At creation it finds its parts by name
// (localRateForm, rateStars with rateStars_0 ... rateStars_4, submitButton,
// noThanks, subForm, rateInGooglePlayButton, declineButton), hides itself
// and wires its buttons.
class RateApp : public eng::Component {
public:
    static constexpr int kStars = 5;
    static constexpr int kStoreRating = 4;  // fewest stars that lead to the store prompt
    static constexpr const char* kRatedKey = "IsRated";
    static constexpr eng::Color kLit = eng::Color::White();
    static constexpr eng::Color kGrey{0.5f, 0.5f, 0.5f, 1};

    static eng::Ref<RateApp>& instance();
    int rateStarNum = 0;
    eng::Ref<eng::SceneObject> localRateForm;
    eng::Ref<eng::SceneObject> rateStars;
    eng::Ref<eng::Button> submitButton;
    eng::Ref<eng::Button> noThanks;
    eng::Ref<eng::SceneObject> subForm;
    eng::Ref<eng::Button> rateInGooglePlayButton;
    eng::Ref<eng::Button> declineButton;

    static bool IsRated();
    static void IsRated(bool value);

    void OpenLocalRateForm();
    void RateStarsNum(int num);
    void ConfirmLocalRate();
    void RateAppInGooglePlay();
    void CloseLocalRateForm();
    void OpenGooglePlayRateForm();
    void CloseGooglePlayRateForm();
    void ClosePanel();

    void Awake() override;
    void OnDestroy() override;

private:
    void FindParts();
    void WireButtons();
    eng::Button* Star(int i) const;
    void ShowStars(int lit) const;
    void ShowSubmit(bool enabled) const;

    bool rated_ = false;  // "IsRated" as read at creation, or as rating set it since
};
