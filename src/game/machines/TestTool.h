#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/services/ScriptCommands.h"
#include "game/poker/CardType.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

// The developer panel that forces the next hands: a rank per card position
// and a switch that puts the forced cards in one suit. It only sets the
// controller's switches; the machines read them. Hidden at start-up; the
// developer key T shows it. With --dev the driver's `force` sets the same switches.
class TestTool : public eng::Component {
public:
    static constexpr int kPositions = 5;

    static eng::Ref<TestTool>& instance();
    // Five columns, one per card position; in each, the rank texts lie three
    // levels down (column / frame / holder / text), their sibling index the rank.
    eng::Ref<eng::SceneObject> tool;

    void ShowSetResultTool();
    // The button's colour is the switch: red on, white off.
    void OnBtnSetFlush(eng::Button& btnFlush);
    void OnBtnTypeText(eng::Text& txt);

    // "2" ... "10", "T", "J", "Q", "K", "A" (letters in either case).
    static std::optional<CardType> ParseRank(const std::string& word);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void AddForceCommand();
    static eng::ScriptOutcome Force(const eng::ScriptArgs& args);
};
