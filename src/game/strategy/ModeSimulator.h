#pragma once
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "game/poker/CardType.h"
#include "game/poker/PlayMode.h"
#include "game/strategy/CardCode.h"

class ModeAnalyzer;
class WorkBudget;

// An estimated return per credit bet, and the range it very likely lies in.
struct ReturnEstimate {
    double mean = 0;
    double low = 0;
    double high = 0;
    std::int64_t rounds = 0;
};

// The return of the multi-hand and multi-strike machines under their own card
// rules, estimated round by round, each hand held as is best for the whole
// round under fair dealing (ModeAnalyzer). The rules played are the machines'
// own:
// - multi-hand: the main hand's deck sets a wild card aside and draws again
//   1 time in 3; each extra hand fills its free places with cards of any rank
//   and suit (none twice in the hand), a wild one swapped 1 time in 3 for a
//   card of what is left of the main deck; an extra hand whose fill wins is
//   filled again 1 time in 2;
// - multi-strike: four levels, each from a full deck that draws again on a
//   wild card 1 time in 2; a win moves up and pays x1, x2, x4, x8; a card of
//   the first three levels carries a free pass 2.5 times in 100.
// The range is the mean's 95 % normal range, from the rounds' spread or, when
// that is smaller, from the spread of the same play dealt fairly.
class ModeSimulator {
public:
    // hands: the multi-hand machine's hand count; the ladder ignores it.
    ModeSimulator(const ModeAnalyzer& mode, CardType wild, PlayMode playMode, int hands, std::uint64_t seed);

    void Play(int rounds);
    // Plays rounds until the budget is spent.
    void Play(const WorkBudget& budget);
    ReturnEstimate Estimate() const;
    std::int64_t Rounds() const { return rounds_; }
    // The variance of one round's return among the rounds played.
    double RoundsVariance() const;

private:
    double PlayRound();
    double PlayMultiHandRound();
    double PlayStrikeRound();
    void NewDeck();
    CardCode TakeCard(int redrawOdds);
    CardCode ExtraCard();
    void FillExtra(FiveCodes& hand, unsigned held);
    unsigned BestHold(const FiveCodes& sorted, int strikeLevel, bool freePass) const;
    bool IsWild(CardCode card) const { return wild_ != CardType::None && RankOf(card) == wild_; }
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    void Add(double perCredit);

    const ModeAnalyzer& mode_;
    CardType wild_;
    PlayMode playMode_;
    int hands_;
    std::mt19937_64 random_;
    std::vector<CardCode> deck_;
    std::int64_t rounds_ = 0;
    double sum_ = 0;
    double sumSq_ = 0;
};
