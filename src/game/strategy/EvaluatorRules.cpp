#include "game/strategy/EvaluatorRules.h"

#include <algorithm>
#include <utility>

EvaluatorRules::EvaluatorRules(WinPayMap table, CardType wild, int levelCount)
    : evaluator_(std::move(table), wild), levelCount_(std::clamp(levelCount, 1, kMaxLevels)) {}

// The best win does not depend on the coins per credit, so a credit is priced at one coin.
HandRules::LevelWins EvaluatorRules::BestWins(const FiveCodes& hand) const {
    poker::Hand cards;
    for (std::size_t i = 0; i < hand.size(); ++i) cards[i] = {RankOf(hand[i]), SuitOf(hand[i])};
    const poker::FoundWins found = evaluator_.Find(cards);
    LevelWins best{};
    for (int level = 1; level <= levelCount_; ++level)
        best[static_cast<std::size_t>(level - 1)] =
            evaluator_.Best(poker::PriceWins(found, evaluator_.Rows(), {.level = level, .coinsPerCredit = 1})).type;
    return best;
}
