#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/anim/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng
class MachineMultiStrike;
class MyCard;

// One level of the strike ladder: its five cards, its label (the level's
// number, the win's name or FREE), its two win texts and the covers that
// show a level finished, not yet reached or in play.
class StrikeCardsGroup : public eng::Component {
public:
    static constexpr int kHandSize = 5;
    static constexpr float kLabelGrowSeconds = 0.5f;
    static constexpr float kLabelGrownScale = 3;
    static constexpr float kLabelRestSeconds = 0.5f;
    static constexpr float kLabelReturnSeconds = 0.5f;
    static constexpr float kCoverDelaySeconds = 1;
    static constexpr const char* kRestWin = "ALL WINS PAY";
    static constexpr const char* kRestBetWin = "ON THIS LEVEL";
    static constexpr const char* kLevelSuffix = "XHAND";

    eng::Ref<eng::SceneObject> objStrikeMask;
    eng::Ref<eng::SceneObject> objStrikeAlphaMask;
    eng::Ref<eng::SceneObject> objStrikeTip;
    eng::Ref<eng::SceneObject> objWinAnim;
    eng::Ref<eng::Text> txtStrikeWin;
    eng::Ref<eng::Text> txtStrikeBetWin;
    eng::Ref<eng::Text> txtStrikeWinType;
    eng::Ref<eng::SceneObject> objPsBet;
    std::array<eng::Ref<MyCard>, kHandSize> cards;  // found among the level's children at creation

    // The level's place on the ladder, 0 at the bottom.
    int Position() const;

    void ResetGroup();
    // Play moves to this level.
    void PlayStrike(MachineMultiStrike& machine);
    void ClearStrikeWin();
    // The label (txtStrikeWinType) once any animation of it has finished.
    void SetLabel(std::string text);
    // The dealt hand already wins: its name grows in the middle of the level, then settles on the label.
    void DealWin(const std::string& winName);
    void DrawWin(const std::string& winName, std::int64_t winCoins);
    eng::Routine DrawWinAnim();
    // Line breaks that fit a hand's name on the narrow label.
    static std::string GetStrikeWinTypeStr(const std::string& winType);
    // The HELD markers go once a level is covered; the holds themselves stay until the next deal.
    void HideHeldMarkers();

    void Awake() override;
    void Start() override;

private:
    // A label still moving from the deal is put where it ends before it changes again.
    void FinishLabelAnimations();
};
