/*
 * Estimates by random play what the multi-hand and multi-strike machines return per credit. Play
 * adds rounds to the running sums, and Estimate reads them at any time without changing them, so
 * more rounds can follow. In both modes the analyzer picks the hold by its fair-deck value and
 * names the pay, while the cards come from the machine's own drawing rules. The rounds share one
 * deck, refilled by NewDeck before each deal, and one random generator, so the order of the draws
 * decides what a seed yields.
 */
#include "game/strategy/ModeSimulator.h"

#include <algorithm>
#include <cmath>

#include "game/strategy/StrategyAnalyzer.h"

namespace {
constexpr int kLevel = 1;  // the multi modes pay from level 1
constexpr int kMainRedrawOdds = 3;
constexpr int kStrikeRedrawOdds = 2;
constexpr int kRefillOdds = 2;
constexpr double kZ95 = 1.959964;
constexpr int kExtraHands = ModeSimulator::kMostHands - 1;

// Rounding can push the difference just below zero when all samples are alike, hence the floor.
double Variance(double sumSq, double sum, double n) { return std::max(0.0, sumSq / n - (sum / n) * (sum / n)); }
}  // namespace

ModeSimulator::ModeSimulator(const StrategyAnalyzer& analyzer, CardType wild, PlayMode mode, std::uint64_t seed)
    : analyzer_(analyzer), wild_(wild), mode_(mode), random_(seed) {}

double ModeSimulator::FairStrikeReturn(double levelReturn, double winChance) {
    // The chance that at least one of the five dealt cards carries a pass: 1 - 0.975^5, about
    // 0.119.
    const double passChance = 1 - std::pow(1 - kFreePassPercent / 100, kHandSize);
    double reach = 1;  // the chance to play the level
    double won = 0;
    for (int level = 0; level < kStrikeLevels; ++level) {
        won += reach * levelReturn * std::ldexp(1.0, level);
        const double pass = level < kStrikeLevels - 1 ? passChance : 0;
        // The next level is reached by a win, or by a loss with a pass. With winChance 0.45 that
        // is 0.45 + 0.55 * 0.119, about 0.515.
        reach *= winChance + (1 - winChance) * pass;
    }
    // One credit is bet on each of the four levels.
    return won / kStrikeLevels;
}

void ModeSimulator::Play(int rounds) {
    for (int i = 0; i < rounds; ++i) mode_ == PlayMode::MultiStrike ? PlayStrikeRound() : PlayMultiHandRound();
}

ReturnEstimate ModeSimulator::Estimate(int hands) const {
    const Sums& s = sums_;
    if (s.rounds == 0) return {};
    const auto n = static_cast<double>(s.rounds);
    // A round's return: the main hand and hands - 1 extra hands, per credit of each.
    const double h = mode_ == PlayMode::MultiStrike ? 1 : std::clamp(hands, 1, kMostHands);
    // For 5 hands k is 4 and the mean is (main + 4 * extra) / 5. The strike ladder has k = 0, so
    // its unused extra sums drop out.
    const double k = h - 1;
    const double mean = (s.main / n + k * s.extra / n) / h;
    const double cov = s.cross / n - (s.main / n) * (s.extra / n);
    // Main and extra hands start from the same deal and so vary together, which the covariance
    // term accounts for. This is the spread of the estimator, whose extra part averages all 24
    // extra hands, not that of a real round with fewer hands.
    const double var =
        (Variance(s.mainSq, s.main, n) + k * k * Variance(s.extraSq, s.extra, n) + 2 * k * cov) / (h * h);
    return {mean, kZ95 * std::sqrt(std::max(0.0, var) / n), s.rounds};
}

void ModeSimulator::NewDeck() {
    deck_.resize(kDeckSize);
    for (int code = 0; code < kDeckSize; ++code) deck_[static_cast<std::size_t>(code)] = static_cast<CardCode>(code);
}

// A card of what is left of the deck; a wild one is drawn again, once, 1 time in redrawOdds.
CardCode ModeSimulator::TakeCard(int redrawOdds) {
    const int size = static_cast<int>(deck_.size());
    int at = Below(size);
    // The first card has not left the deck, so the second draw may land on it or another wild
    // card, and that one stands.
    if (IsWild(deck_[static_cast<std::size_t>(at)]) && Below(redrawOdds) == 1) at = Below(size);
    const CardCode card = deck_[static_cast<std::size_t>(at)];
    // Moving the last card into the gap removes a card without shifting the rest; order is
    // irrelevant because places are picked at random.
    deck_[static_cast<std::size_t>(at)] = deck_.back();
    deck_.pop_back();
    return card;
}

CardCode ModeSimulator::ExtraCard() {
    const CardCode card = MakeCardCode(static_cast<CardType>(Below(kRankCount)), Below(kSuitCount));
    // The replacement is only read from the deck, not removed, so several extra hands can receive
    // the same card.
    if (IsWild(card) && !deck_.empty() && Below(kMainRedrawOdds) == 1)
        return deck_[static_cast<std::size_t>(Below(static_cast<int>(deck_.size())))];
    return card;
}

// Bit p of held keeps place p. Other places count as empty whatever they contain, so a second call
// with the same held replaces the first fill.
void ModeSimulator::FillExtra(FiveCodes& hand, unsigned held) {
    std::array<bool, kHandSize> placed{};
    for (int p = 0; p < kHandSize; ++p) placed[static_cast<std::size_t>(p)] = (held >> p) & 1u;
    for (int p = 0; p < kHandSize; ++p) {
        if (placed[static_cast<std::size_t>(p)]) continue;
        // At most four cards are placed when a card is sought, so most draws succeed and the loop
        // ends.
        for (;;) {
            const CardCode card = ExtraCard();
            bool repeats = false;
            for (int q = 0; q < kHandSize; ++q)
                repeats = repeats || (placed[static_cast<std::size_t>(q)] && hand[static_cast<std::size_t>(q)] == card);
            if (repeats) continue;
            hand[static_cast<std::size_t>(p)] = card;
            placed[static_cast<std::size_t>(p)] = true;
            break;
        }
    }
}

void ModeSimulator::PlayMultiHandRound() {
    NewDeck();
    FiveCodes dealt{};
    for (CardCode& card : dealt) card = TakeCard(kMainRedrawOdds);
    const HoldValue best = analyzer_.HoldValues(dealt, kLevel).front();
    double main = best.ev;  // exact while the main deck deals fairly
    // With a wild card the redraws skew the deck and the exact value no longer applies, so the
    // draw is played out. It must precede the extra hands, whose ExtraCard reads what is left of
    // the deck.
    if (wild_ != CardType::None) {
        FiveCodes drawn = dealt;
        for (int p = 0; p < kHandSize; ++p)
            if (!((best.held >> p) & 1u)) drawn[static_cast<std::size_t>(p)] = TakeCard(kMainRedrawOdds);
        main = static_cast<double>(analyzer_.FinalPay(drawn, kLevel));
    }
    double extra = 0;
    for (int k = 0; k < kExtraHands; ++k) {
        FiveCodes hand = dealt;
        FillExtra(hand, best.held);
        // Only the last fill is paid, so a refill can lose the win that led to it.
        if (analyzer_.FinalPay(hand, kLevel) > 0 && Below(kRefillOdds) == 1) FillExtra(hand, best.held);
        extra += static_cast<double>(analyzer_.FinalPay(hand, kLevel));
    }
    // The 24 hands share one deal and are not independent, so their average enters the sums as a
    // single sample.
    extra /= kExtraHands;
    sums_.main += main;
    sums_.mainSq += main * main;
    sums_.extra += extra;
    sums_.extraSq += extra * extra;
    sums_.cross += main * extra;
    ++sums_.rounds;
}

void ModeSimulator::PlayStrikeRound() {
    std::int64_t won = 0;
    bool freePass = false;
    for (int level = 0; level < kStrikeLevels; ++level) {
        NewDeck();
        FiveCodes hand{};
        for (CardCode& card : hand) {
            card = TakeCard(kStrikeRedrawOdds);
            // Once a pass is found no more chances are drawn. The last level has no next level to
            // pass to.
            if (level != kStrikeLevels - 1 && !freePass &&
                std::uniform_real_distribution<double>(0, 100)(random_) < kFreePassPercent)
                freePass = true;
        }
        const unsigned held = analyzer_.HoldValues(hand, kLevel).front().held;
        for (int p = 0; p < kHandSize; ++p)
            if (!((held >> p) & 1u)) hand[static_cast<std::size_t>(p)] = TakeCard(kStrikeRedrawOdds);
        const std::int64_t pay = analyzer_.FinalPay(hand, kLevel);
        const bool goesOn = pay > 0 || freePass;
        // Pays of 1 and 2 on the first two levels and then a loss give 1 + 4 = 5, or 1.25 per
        // credit.
        won += pay << level;
        // A pass covers one level only, even when that level was won without it.
        freePass = false;
        if (!goesOn) break;
    }
    const double perCredit = static_cast<double>(won) / kStrikeLevels;
    sums_.main += perCredit;
    sums_.mainSq += perCredit * perCredit;
    ++sums_.rounds;
}
