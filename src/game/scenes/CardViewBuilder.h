#pragma once
#include <string>
#include <vector>

#include "engine/ui/UiBuild.h"

namespace eng {
class SceneObject;
}
class MyCard;

// Builds one card view in the layout MyCard expects: child 0 the touch area,
// child 1 the part that pulses (objDoScale) holding the background first,
// then rank, small suit, large suit, face picture, HELD marker and back.
namespace card_view {

enum class CardLook {
    Main,   // a card of a main hand or a strike level: rank, suits, faces, HELD below
    Small,  // a small extra-hand card: no face pictures, small suit named imgExtraHeld
};

struct CardOptions {
    CardLook look = CardLook::Main;
    // Cards that take no touches (small cards, strike levels not in play) let taps through.
    bool touchable = true;
};

// The card starts face down. place.size is the card's size; every part scales with it.
MyCard& BuildCard(eng::SceneObject& parent, std::string name, eng::ui::Place place, CardOptions options = {});
// A row of five main cards, cards_0 to cards_4 left to right, in an object named hand centred at `at`.
std::vector<MyCard*> BuildHand(eng::SceneObject& parent, eng::Vec2 at, eng::Vec2 cardSize, float gap);

}  // namespace card_view
