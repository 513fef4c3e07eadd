#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/strategy/StrategyAnalyzer.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng
class MyCard;

// The single-hand machine's strategy help. While the dealt hand waits for the
// draw, HINT marks the best hold on the cards and lists the five best holds
// with their values; it never holds a card. At every draw it works out what
// the player's hold gave up against the best one, and with the trainer
// switched on says so in a mini tip while the round goes on.
class HoldHint : public eng::Component {
public:
    static constexpr int kListedHolds = 5;

    eng::Ref<eng::Button> btnHint;
    eng::Ref<eng::SceneObject> objHintPanel;
    std::array<eng::Ref<eng::Text>, kListedHolds> txtHolds;   // the cards kept
    std::array<eng::Ref<eng::Text>, kListedHolds> txtValues;  // their values
    std::array<eng::Ref<eng::SceneObject>, 5> objHintMarks;   // one frame behind each card

    void OnBtnHint();
    // The hand is dealt and waits for the draw: HINT may be pressed.
    void OnHandDealt(std::vector<MyCard*> hand);
    // The draw starts with the cards now held: the hint goes away and, with
    // the trainer on, a worse hold than the best is named with its cost.
    // Returns the expected coins the hold gave up (0 for a best hold).
    double OnDraw();
    // Nothing to hint at: the panel, the marks and the button go.
    void Clear();

private:
    std::optional<std::vector<HoldValue>> HoldValues() const;
    void ShowPanel(const std::vector<HoldValue>& holds);
    void ShowMarks(unsigned held);
    void ShowTrainerTip(double coinsLost, const HoldValue& best) const;
    std::string HoldText(unsigned held) const;

    std::vector<MyCard*> hand_;
};
