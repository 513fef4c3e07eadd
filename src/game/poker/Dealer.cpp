/*
 * Takes a hand's cards from the round's deck through the mode's wild-card rule, then lets a forced
 * hand, when set, replace the result.
 */
#include "game/poker/Dealer.h"

namespace poker {
namespace {
constexpr int kFlushSuit = 1;
}  // namespace

Hand ForcedRanks::HandOf(Chance& chance) const {
    Hand hand;
    for (std::size_t p = 0; p < hand.size(); ++p) hand[p] = {ranks[p], flush ? kFlushSuit : chance.Range(0, kSuitCount)};
    return hand;
}

bool CardRule::SetsAside(Card card, Chance& chance) const {
    // The test order matters to replays: a natural card, or odds of 0, stops before the chance is
    // drawn, so it uses up no random number.
    if (wildRedrawOdds <= 0 || !IsWild(card) || chance.Range(0, wildRedrawOdds) != 1) return false;
    if (onSetAside) onSetAside();
    return true;
}

Card Dealer::Take() {
    // A round's deck always holds the cards of one hand's deal and draw.
    return *deck_.Take(chance_, [this](Card card) { return rule_.SetsAside(card, chance_); });
}

Hand Dealer::Deal(const std::function<void(int)>& afterCard) {
    Hand hand;
    for (std::size_t p = 0; p < hand.size(); ++p) {
        hand[p] = Take();
        if (afterCard) afterCard(static_cast<int>(p));
    }
    // Runs after the picks, so even a forced deal takes five cards out of the deck.
    Force(hand);
    return hand;
}

Hand Dealer::Draw(const Hand& dealt, const Holds& held) {
    Hand hand = dealt;
    for (std::size_t p = 0; p < hand.size(); ++p)
        if (!held[p]) hand[p] = Take();
    Force(hand);
    return hand;
}

void Dealer::Force(Hand& hand) {
    if (forced_) hand = forced_->HandOf(chance_);
}

}  // namespace poker
