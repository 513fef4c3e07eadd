/*
 * Plays random rounds of the multi-hand or strike machine and turns their returns into a mean with
 * a 95 % range. Play runs PlayRound and hands each result to Add, which keeps only a count, a sum
 * and a sum of squares, so Estimate can be asked between rounds at no extra cost. The deck and the
 * random generator are shared by the draws: NewDeck has to come before a hand is dealt, and extra
 * hands read what the main hand left. BestHold picks the cards to keep from the fair-dealing
 * tables, while the draws follow the machine's own rules.
 */
#include "game/strategy/ModeSimulator.h"

#include <algorithm>
#include <cmath>

#include "game/strategy/FinalHands.h"
#include "game/strategy/HoldSums.h"
#include "game/strategy/ModeAnalyzer.h"
#include "game/strategy/ModeHolds.h"
#include "game/strategy/StrategyAnalyzer.h"
#include "game/strategy/WorkBudget.h"

namespace {
constexpr int kLevel = 1;  // the multi modes pay from level 1
constexpr int kMainRedrawOdds = 3;
constexpr int kStrikeRedrawOdds = 2;
constexpr int kRefillOdds = 2;
constexpr double kZ95 = 1.959964;
constexpr int kMostHands = 25;
// A round takes a few microseconds: the clock is read every few rounds.
constexpr int kRoundsPerLook = 4;

bool Keeps(unsigned held, int p) { return (held >> p) & 1u; }
}  // namespace

// The clamp to 1..25 keeps hands_ from being zero where a round's win is divided by it. The mode
// analyzer is held by reference and must outlive the simulator.
ModeSimulator::ModeSimulator(const ModeAnalyzer& mode, CardType wild, PlayMode playMode, int hands, std::uint64_t seed)
    : mode_(mode), wild_(wild), playMode_(playMode), hands_(std::clamp(hands, 1, kMostHands)), random_(seed) {}

void ModeSimulator::Play(int rounds) {
    for (int i = 0; i < rounds; ++i) Add(PlayRound());
}

void ModeSimulator::Play(const WorkBudget& budget) {
    while (!budget.Spent()) Play(kRoundsPerLook);
}

double ModeSimulator::PlayRound() {
    return playMode_ == PlayMode::MultiStrike ? PlayStrikeRound() : PlayMultiHandRound();
}

void ModeSimulator::Add(double perCredit) {
    ++rounds_;
    sum_ += perCredit;
    sumSq_ += perCredit * perCredit;
}

double ModeSimulator::RoundsVariance() const {
    if (rounds_ == 0) return 0;
    const double mean = sum_ / static_cast<double>(rounds_);
    // Mean of squares minus square of the mean: returns of 0 and 2 give 2 - 1 = 1. Rounding can
    // push a tiny spread below zero, which would make the square root in Estimate fail, hence the
    // floor.
    return std::max(0.0, sumSq_ / static_cast<double>(rounds_) - mean * mean);
}

ReturnEstimate ModeSimulator::Estimate() const {
    if (rounds_ == 0) return {};
    const auto n = static_cast<double>(rounds_);
    const double mean = sum_ / n;
    // Rare big pays not met yet leave the rounds' own spread too small: the
    // spread of the same play under fair dealing is the least allowed for.
    const double variance = std::max(RoundsVariance(), mode_.RoundVariance(hands_));
    // The range narrows with the root of the round count: a variance of 4 over 10,000 rounds gives
    // 1.96 * 0.02, about 0.039 either way.
    const double halfWidth = kZ95 * std::sqrt(variance / n);
    return {mean, mean - halfWidth, mean + halfWidth, rounds_};
}

void ModeSimulator::NewDeck() {
    deck_.resize(kDeckSize);
    for (int code = 0; code < kDeckSize; ++code) deck_[static_cast<std::size_t>(code)] = static_cast<CardCode>(code);
}

// A card of what is left of the deck; a wild one is drawn again, once, 1 time in redrawOdds.
CardCode ModeSimulator::TakeCard(int redrawOdds) {
    const int size = static_cast<int>(deck_.size());
    int at = Below(size);
    // The first pick is still in the deck here, so the second may land on the same card, and a
    // wild card met then is kept.
    if (IsWild(deck_[static_cast<std::size_t>(at)]) && Below(redrawOdds) == 1) at = Below(size);
    const CardCode card = deck_[static_cast<std::size_t>(at)];
    // The last card fills the gap, which avoids shifting the rest; the deck's order does not
    // matter because places are picked at random.
    deck_[static_cast<std::size_t>(at)] = deck_.back();
    deck_.pop_back();
    return card;
}

// Nothing is taken out of the deck, so extra hands do not use up cards for one another. The
// swapped-in card may itself be wild and is not swapped again.
CardCode ModeSimulator::ExtraCard() {
    const CardCode card = MakeCardCode(static_cast<CardType>(Below(kRankCount)), Below(kSuitCount));
    if (IsWild(card) && !deck_.empty() && Below(kMainRedrawOdds) == 1)
        return deck_[static_cast<std::size_t>(Below(static_cast<int>(deck_.size())))];
    return card;
}

void ModeSimulator::FillExtra(FiveCodes& hand, unsigned held) {
    std::array<bool, kHandSize> placed{};
    for (int p = 0; p < kHandSize; ++p) placed[static_cast<std::size_t>(p)] = Keeps(held, p);
    for (int p = 0; p < kHandSize; ++p) {
        if (placed[static_cast<std::size_t>(p)]) continue;
        // Draws until the card differs from those held or already filled. Cards of an earlier fill
        // still lying in free places are not marked as placed, so a refill may bring them back. At
        // most four cards are barred, so a fitting one can always come.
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

// The best hold of the sorted hand for the round: in multi-hand for the hands
// in play, on a strike level for the level and whether a pass moves play up anyway.
unsigned ModeSimulator::BestHold(const FiveCodes& sorted, int strikeLevel, bool freePass) const {
    const hold_math::SubsetRanks ranks = hold_math::RanksOfSubsets(sorted);
    const int dealtClass = mode_.Analyzer().Hands().ClassOf(sorted);
    const HoldSums pay = HoldSums::Of(ranks, dealtClass, mode_.Pays());
    const HoldSums wins = HoldSums::Of(ranks, dealtClass, mode_.Wins());
    if (playMode_ == PlayMode::MultiPlay) return ModeHolds::BestMultiPlay(pay, wins, hands_).held;
    // With a free pass the next level is reached whether or not the hand wins, so winning adds
    // nothing beyond the pay itself.
    return ModeHolds::BestStrike(pay, wins, freePass ? 0 : mode_.StrikeGoOn(strikeLevel)).held;
}

double ModeSimulator::PlayMultiHandRound() {
    const StrategyAnalyzer& analyzer = mode_.Analyzer();
    NewDeck();
    FiveCodes dealt{};
    for (CardCode& card : dealt) card = TakeCard(kMainRedrawOdds);
    // Sorting comes before BestHold because bit p of the hold means place p of the sorted hand;
    // the main and extra hands all start from this same order.
    std::sort(dealt.begin(), dealt.end());
    const unsigned held = BestHold(dealt, 0, false);
    FiveCodes drawn = dealt;
    for (int p = 0; p < kHandSize; ++p)
        if (!Keeps(held, p)) drawn[static_cast<std::size_t>(p)] = TakeCard(kMainRedrawOdds);
    double won = static_cast<double>(analyzer.FinalPay(drawn, kLevel));
    for (int k = 1; k < hands_; ++k) {
        FiveCodes hand = dealt;
        FillExtra(hand, held);
        // One refill at most: the second fill replaces the winning one even when it pays nothing.
        if (analyzer.FinalPay(hand, kLevel) > 0 && Below(kRefillOdds) == 1) FillExtra(hand, held);
        won += static_cast<double>(analyzer.FinalPay(hand, kLevel));
    }
    return won / hands_;
}

double ModeSimulator::PlayStrikeRound() {
    const StrategyAnalyzer& analyzer = mode_.Analyzer();
    std::int64_t won = 0;
    for (int level = 0; level < ModeAnalyzer::kStrikeLevels; ++level) {
        NewDeck();
        FiveCodes hand{};
        bool freePass = false;
        for (CardCode& card : hand) {
            card = TakeCard(kStrikeRedrawOdds);
            // Only the five dealt cards are tried for a pass, not the replacements, and trying
            // stops once one is found. The last level has nothing to pass to.
            if (level != ModeAnalyzer::kStrikeLevels - 1 && !freePass &&
                std::uniform_real_distribution<double>(0, 100)(random_) < ModeAnalyzer::kFreePassPercent)
                freePass = true;
        }
        std::sort(hand.begin(), hand.end());
        const unsigned held = BestHold(hand, level, freePass);
        for (int p = 0; p < kHandSize; ++p)
            if (!Keeps(held, p)) hand[static_cast<std::size_t>(p)] = TakeCard(kStrikeRedrawOdds);
        const std::int64_t pay = analyzer.FinalPay(hand, kLevel);
        // The shift doubles the pay per level. Pays of 1, 2 and 0 without a pass give 1 + 4 + 0 =
        // 5, and the round returns 5 / 4 = 1.25 per credit.
        won += pay << level;
        if (pay == 0 && !freePass) break;
    }
    return static_cast<double>(won) / ModeAnalyzer::kStrikeLevels;
}
