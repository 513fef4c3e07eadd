/*
 * Draws the extra hands of a round and adds up what it pays. Each hand copies the held cards, then
 * fills its free places with random cards, refusing one it already has; a first fill that wins may
 * be thrown away for a second. The main hand's deck is only peeked at, never reduced. Random
 * numbers are used in drawing order, so changing that order changes the hands a seed gives.
 */
#include "game/poker/MultiHandDraw.h"

#include <algorithm>
#include <optional>

#include "game/poker/Coins.h"

namespace poker {

std::vector<std::size_t> MultiHandDraw::DrawOrder(int hands, int columns, std::size_t slots) {
    const auto perRow = static_cast<std::size_t>(std::max(columns, 1));
    // One hand is the main hand, which has no slot. For 5 hands, 3 columns and 9 slots, 4 are in
    // play over 2 rows, and the order is 3, 0, 1, 2.
    const auto inPlay = std::min(static_cast<std::size_t>(std::max(hands - 1, 0)), slots);
    const std::size_t rows = (static_cast<std::size_t>(std::max(hands, 0)) + perRow - 1) / perRow;
    std::vector<std::size_t> order;
    for (std::size_t r = rows; r-- > 0;)
        for (std::size_t j = r * perRow; j < (r + 1) * perRow && j < inPlay; ++j) order.push_back(j);
    return order;
}

Card MultiHandDraw::ExtraCard() {
    // The range 0 to 12 covers _2 to _A, so None is never drawn.
    const auto rank = static_cast<CardType>(chance_.Range(0, kRankCount));
    const Card card{rank, chance_.Range(0, kSuitCount)};
    // The deck is checked before the rule is asked, so an empty one costs no draw, sends no
    // set-aside notice and is never peeked at. The peeked card may itself be wild.
    if (rule_.IsWild(card) && !deck_.empty() && rule_.SetsAside(card, chance_)) return *deck_.Peek(chance_);
    return card;
}

Hand MultiHandDraw::FillExtraHand(const Hand& dealt, const Holds& held) {
    std::array<std::optional<Card>, kHandSize> hand{};
    for (std::size_t p = 0; p < hand.size(); ++p)
        if (held[p]) hand[p] = dealt[p];
    FillFree(hand, held);
    Hand filled;
    for (std::size_t p = 0; p < hand.size(); ++p) filled[p] = *hand[p];
    // The even-odds draw happens only after a winning fill. The second fill stands whether it wins
    // or not.
    if (Wins(judge_.BestWin(filled)) && chance_.Range(0, 2) == 1) {
        FillFree(hand, held);
        for (std::size_t p = 0; p < hand.size(); ++p) filled[p] = *hand[p];
    }
    return filled;
}

void MultiHandDraw::FillFree(std::array<std::optional<Card>, kHandSize>& hand, const Holds& held) {
    // Clears the previous fill first, so its cards don't block the new one and may come up again.
    for (std::size_t p = 0; p < hand.size(); ++p)
        if (!held[p]) hand[p].reset();
    const auto holds = [&](Card card) {
        return std::any_of(hand.begin(), hand.end(), [&](const std::optional<Card>& c) { return c == card; });
    };
    // A hand holds at most four other cards, so a new one comes within a few draws.
    for (std::optional<Card>& place : hand)
        while (!place)
            if (const Card card = ExtraCard(); !holds(card)) place = card;
}

std::vector<Hand> MultiHandDraw::FillExtraHands(const Hand& dealt, const Holds& held, std::span<const std::size_t> order,
                                                std::size_t extraHands) {
    // A slot missing from the order keeps five default cards of rank None.
    std::vector<Hand> hands(extraHands);
    for (std::size_t j : order)
        if (j < hands.size()) hands[j] = FillExtraHand(dealt, held);
    return hands;
}

std::int64_t MultiHandDraw::RoundWin(const Hand& mainHand, std::span<const Hand> extraHands, const HandJudge& judge) {
    std::int64_t total = judge.BestWin(mainHand).coins;
    // The sum stops at the 64-bit maximum instead of wrapping to a negative total.
    for (const Hand& hand : extraHands) total = AddCoins(total, judge.BestWin(hand).coins);
    return total;
}

}  // namespace poker
