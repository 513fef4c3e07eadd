#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "game/poker/CardData.h"
#include "game/poker/Chance.h"
#include "game/poker/Dealer.h"
#include "game/poker/Deck.h"
#include "game/poker/HandJudge.h"
#include "game/poker/Hands.h"

namespace poker {

// The extra hands of the multi-hand game: every one keeps the cards held in
// the main hand and fills its other places on its own, from any rank and
// suit, so two hands may hold the same card.
class MultiHandDraw {
public:
    // A wild card that comes up is set aside one time in this many, in the
    // main hand's deck and in the extra hands alike.
    static constexpr int kWildRedrawOdds = 3;

    // deck is the main hand's, what is left of it after its draw; rule the mode's.
    MultiHandDraw(const Deck& deck, Chance& chance, CardRule rule, const HandJudge& judge)
        : deck_(deck), chance_(chance), rule_(std::move(rule)), judge_(judge) {}

    // The order the extra hands are drawn in, as the grid shows them: bottom
    // row first, each row left to right, up to the first slot past the hands in play.
    static std::vector<std::size_t> DrawOrder(int hands, int columns, std::size_t slots);

    // An extra hand's card: any rank and suit; a wild one is set aside, one
    // time in kWildRedrawOdds, for a card of the main hand's deck left where it is.
    Card ExtraCard();
    // The five cards an extra hand ends with: the held cards where they were
    // dealt and a fresh fill, filled once more, with even odds, when the first fill wins.
    Hand FillExtraHand(const Hand& dealt, const Holds& held);
    // Every extra hand of the round filled in drawing order; hand j at index j.
    std::vector<Hand> FillExtraHands(const Hand& dealt, const Holds& held, std::span<const std::size_t> order,
                                     std::size_t extraHands);

    // What the round pays: the main hand's best win and every extra hand's, added up.
    static std::int64_t RoundWin(const Hand& mainHand, std::span<const Hand> extraHands, const HandJudge& judge);

private:
    void FillFree(std::array<std::optional<Card>, kHandSize>& hand, const Holds& held);

    const Deck& deck_;
    Chance& chance_;
    CardRule rule_;
    const HandJudge& judge_;
};

}  // namespace poker
