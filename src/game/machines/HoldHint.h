#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/poker/LevelScene.h"
#include "game/strategy/StrategyAnalyzer.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng
class MyCard;

// The single-hand machine's strategy help. While the dealt hand waits for the
// draw, HINT marks the best hold on the cards and lists the five best holds
// with their values; it never holds a card, and while the game's tables are
// still being built it shows "…" until they are. Every draw's hold is valued
// against the best one (at once, or as soon as the tables are built), the
// coins it gave up counted in the statistics and, with the trainer switched
// on, named in a mini tip while the round goes on.
class HoldHint : public eng::Component {
public:
    static constexpr int kListedHolds = 5;

    eng::Ref<eng::Button> btnHint;
    eng::Ref<eng::SceneObject> objHintPanel;
    std::array<eng::Ref<eng::Text>, kListedHolds> txtHolds;   // the cards kept
    std::array<eng::Ref<eng::Text>, kListedHolds> txtValues;  // their values
    std::array<eng::Ref<eng::SceneObject>, 5> objHintMarks;   // one frame behind each card

    static constexpr const char* kWaiting = "\u2026";

    void OnBtnHint();
    // The hand is dealt and waits for the draw: HINT may be pressed.
    void OnHandDealt(std::vector<MyCard*> hand);
    // The draw starts with the cards now held: the hint goes away and the
    // hold is valued. countsCost false: the hold was counted before (a draw
    // fixed before the program ended).
    void OnDraw(bool countsCost);
    // Nothing to hint at: the panel, the marks and the button go.
    void Clear();

    // Fills a waiting hint and values waiting holds once the tables are built.
    void Update() override;

private:
    // A hold that waits for the tables to be valued.
    struct DrawnHold {
        LevelScene game;
        FiveCodes dealt;
        std::vector<std::string> cardNames;  // for the trainer's tip
        unsigned held;
        int level;
        std::int64_t coinsBet;
        bool countsCost;
    };

    std::optional<DrawnHold> HoldOfHand() const;
    static std::optional<std::vector<HoldValue>> HoldValues(const DrawnHold& hold);
    void Value(const DrawnHold& hold, const std::vector<HoldValue>& holds) const;
    void ShowHint(const std::vector<std::string>& cardNames, const std::vector<HoldValue>& holds);
    void ShowWaiting();
    void ShowMarks(unsigned held);
    void ShowTrainerTip(double coinsLost, const std::string& bestHold) const;
    static std::string HoldText(const std::vector<std::string>& cardNames, unsigned held);

    std::vector<MyCard*> hand_;
    bool hintWaits_ = false;
    std::vector<DrawnHold> waiting_;
};
