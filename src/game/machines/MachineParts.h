#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/cards/CardData.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng
class GameData;
class MachineCtrl;

// Small steps every machine takes the same way, so the machines read like
// their rounds and a missing view part or service makes a step do nothing.
namespace machine_parts {

inline constexpr int kCountSteps = 25;

void PlayClip(const char* name);
void Show(const eng::Ref<eng::SceneObject>& obj, bool isTrue);
void SetText(const eng::Ref<eng::Text>& text, std::string value);
// Counts the text's number to value in kCountSteps steps.
void CountTo(const eng::Ref<eng::Text>& text, std::int64_t value);
void SetClickable(const eng::Ref<eng::Button>& button, bool isTrue);
// The button's only action becomes the controller's handler.
void Bind(const eng::Ref<eng::Button>& button, void (MachineCtrl::*handler)());
// The text inside a button.
eng::Text* CaptionOf(const eng::Ref<eng::Button>& button);
// Enables the deal/draw button and puts its caption.
void SetDealButton(const eng::Ref<eng::Button>& button, const char* label);

// Takes a round's cost and grants the experience of one charged deal.
void ChargeDeal(GameData& data, std::int64_t cost);

// The test tool's card for a position 0-4: the forced rank, in suit 1 when
// the flush switch is on, else in a random suit.
CardPtr ForcedCard(const MachineCtrl& ctrl, int position);
// The same card (rank and suit), whether or not it is the same object.
bool SameCard(const CardData& a, const CardData& b);

}  // namespace machine_parts
