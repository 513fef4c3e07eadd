#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/anim/Routine.h"
#include "engine/core/Object.h"
#include "game/poker/CardData.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng
class GameData;
class MachineCtrl;
class MyCard;

// Small steps every machine takes the same way, so the machines read like
// their rounds and a missing view part or service makes a step do nothing.
namespace machine_parts {

inline constexpr int kCountSteps = 25;

void Show(const eng::Ref<eng::SceneObject>& obj, bool isTrue);
void SetText(const eng::Ref<eng::Text>& text, std::string value);
// Counts the text's number to value in kCountSteps steps at normal deal speed.
void CountTo(const eng::Ref<eng::Text>& text, std::int64_t value);
void SetClickable(const eng::Ref<eng::Button>& button, bool isTrue);
// The button's only action becomes the controller's handler.
void Bind(const eng::Ref<eng::Button>& button, void (MachineCtrl::*handler)());
// The text inside a button.
eng::Text* CaptionOf(const eng::Ref<eng::Button>& button);
// Enables the deal/draw button and puts its caption.
void SetDealButton(const eng::Ref<eng::Button>& button, const char* label);

// Takes a round's cost, grants the experience of one charged deal and counts
// the round's hands in the statistics, in one step of the store.
void ChargeDeal(GameData& data, std::int64_t cost, int hands);
// Pays a finished round's winnings and counts them in the statistics, in one
// step of the store.
void PayWinnings(GameData& data, std::int64_t winCoins);

// The test tool's card for a position 0-4: the forced rank, in suit 1 when
// the flush switch is on, else in a random suit.
CardPtr ForcedCard(const MachineCtrl& ctrl, int position);
// The same card (rank and suit), whether or not it is the same object.
bool SameCard(const CardData& a, const CardData& b);

// The hand's cards that are there, in position order.
std::vector<MyCard*> CardsOf(std::span<const eng::Ref<MyCard>> hand);
// A card at random from the deck, taken out of it; one that drawAgain turns
// down is replaced by one more pick, whatever that brings.
CardPtr TakeCard(std::vector<CardPtr>& deck, const std::function<bool(const CardData&)>& drawAgain = {});
// Turns the cards the player did not hold face down; returns them, to be replaced.
std::vector<MyCard*> TurnDownUnheld(std::span<MyCard* const> hand);
// Puts each card's new face up in turn, secondsApart between them at normal deal speed.
eng::Routine TurnUpInTurn(std::vector<MyCard*> cards, std::vector<CardPtr> faces, float secondsApart);

}  // namespace machine_parts
