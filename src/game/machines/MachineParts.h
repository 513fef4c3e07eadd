#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/anim/Routine.h"
#include "engine/core/Object.h"
#include "game/poker/CardData.h"
#include "game/poker/Dealer.h"
#include "game/poker/Deck.h"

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

// The test tool's ranks when it is on.
std::optional<poker::ForcedRanks> ForcedRanksOf(const MachineCtrl& ctrl);
// The same card (rank and suit), whether or not it is the same object.
bool SameCard(const CardData& a, const CardData& b);
// The card of the base deck the views show for a card of the rules (a card of
// its own when the deck has none such).
CardPtr FaceOf(const MachineCtrl& ctrl, poker::Card card);
std::vector<CardPtr> FacesOf(const MachineCtrl& ctrl, std::span<const poker::Card> cards);
// A fresh copy of the controller's base deck, in its order.
poker::Deck CopyOfBaseDeck(const MachineCtrl& ctrl);
// Whether the base deck holds the ten cards a hand's deal and draw may take.
bool DeckHoldsARound(const MachineCtrl& ctrl);

// The hand's cards that are there, in position order.
std::vector<MyCard*> CardsOf(std::span<const eng::Ref<MyCard>> hand);
// Turns the cards the player did not hold face down; returns them, to be replaced.
std::vector<MyCard*> TurnDownUnheld(std::span<MyCard* const> hand);
// Puts each card's new face up in turn, secondsApart between them at normal deal speed.
eng::Routine TurnUpInTurn(std::vector<MyCard*> cards, std::vector<CardPtr> faces, float secondsApart);

}  // namespace machine_parts
