/*
 * Reads hands typed as text and writes cards back in the same notation. Both directions use two
 * strings in which a character's position is the rank or suit value, so their order must match
 * CardType and the suit numbers. Parsing stops at the first fault and returns an error with no
 * cards.
 */
#include "game/poker/HandText.h"

#include <optional>
#include <set>
#include <sstream>
#include <string_view>

namespace {
constexpr std::size_t kHandSize = 5;
// Position equals the CardType value: '2' is at 0 like _2, 'T' at 8 like _10.
constexpr std::string_view kRanks = "23456789TJQKA";
constexpr std::string_view kSuits = "shcd";

std::optional<std::pair<CardType, int>> ParseCard(const std::string& text) {
    const bool ten = text.size() == 3 && text.starts_with("10");
    if (text.size() != 2 && !ten) return std::nullopt;
    // "10h" is looked up as T, so it gives the same pair as "Th" and the two count as a repeat.
    // Letters match by case: "as" is refused.
    const std::size_t rank = ten ? kRanks.find('T') : kRanks.find(text[0]);
    const std::size_t suit = kSuits.find(text.back());
    if (rank == std::string_view::npos || suit == std::string_view::npos) return std::nullopt;
    return std::pair{static_cast<CardType>(rank), static_cast<int>(suit)};
}
}  // namespace

HandText HandText::Parse(const std::vector<std::string>& texts, Repeats repeats) {
    if (texts.size() != kHandSize) return {{}, "needs five cards, not " + std::to_string(texts.size())};
    HandText hand;
    std::set<std::pair<CardType, int>> seen;
    for (const std::string& text : texts) {
        const auto card = ParseCard(text);
        if (!card)
            return {{}, "malformed card \"" + text + "\" (a rank 2-9, T or 10, J, Q, K, A, then a suit s, h, c or d)"};
        // The insert runs in both modes; a repeat is an error only when repeats are refused.
        if (!seen.insert(*card).second && repeats == Repeats::Refused) return {{}, "card \"" + text + "\" given twice"};
        hand.cards.push_back(*card);
    }
    return hand;
}

HandText HandText::Parse(const std::string& text, Repeats repeats) {
    std::istringstream words(text);
    std::vector<std::string> texts;
    // Splits at any run of white space, so extra spaces do no harm; an empty text yields no words
    // and fails the count of five.
    for (std::string word; words >> word;) texts.push_back(word);
    return Parse(texts, repeats);
}

poker::Hand HandText::AsHand() const {
    poker::Hand hand;
    // Places beyond the parsed cards keep the default card, rank None and suit 0.
    for (std::size_t i = 0; i < hand.size() && i < cards.size(); ++i) hand[i] = {cards[i].first, cards[i].second};
    return hand;
}

std::string HandText::CardName(poker::Card card) {
    // None is -1 and becomes a huge unsigned number here, so the range check below prints it as
    // '?'.
    const auto rank = static_cast<std::size_t>(card.rank);
    const auto suit = static_cast<std::size_t>(card.suit);
    return {rank < kRanks.size() ? kRanks[rank] : '?', suit < kSuits.size() ? kSuits[suit] : '?'};
}

std::string HandText::Of(std::span<const CardPtr> cards) {
    std::string text;
    // A null card shows as "--", which keeps the later cards in their places.
    for (const CardPtr& card : cards) text += (text.empty() ? "" : " ") + (card ? CardName(*card) : std::string("--"));
    return text;
}

std::string HandText::Of(std::span<const poker::Card> cards) {
    std::string text;
    for (poker::Card card : cards) text += (text.empty() ? "" : " ") + CardName(card);
    return text;
}
