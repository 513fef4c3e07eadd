#pragma once
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "game/cards/CardType.h"
#include "game/cards/PlayMode.h"
#include "game/strategy/CardCode.h"

class StrategyAnalyzer;

// An estimated return per credit bet and the half width of its 95 % interval.
struct ReturnEstimate {
    double mean = 0;
    double halfWidth = 0;
    std::int64_t rounds = 0;
};

// The return of the multi-hand and multi-strike machines under their own card
// rules, every hand held as the best single hand would be, estimated round by
// round. The rules played are the machines' own:
// - multi-hand: the main hand's deck sets a wild card aside and draws again
//   1 time in 3; each extra hand fills its free places with cards of any rank
//   and suit (none twice in the hand), a wild one swapped 1 time in 3 for a
//   card of what is left of the main deck; an extra hand whose fill wins is
//   filled again 1 time in 2;
// - multi-strike: four levels, each from a full deck that draws again on a
//   wild card 1 time in 2; a win moves up and pays x1, x2, x4, x8; a card of
//   the first three levels carries a free pass 2.5 times in 100.
class ModeSimulator {
public:
    static constexpr int kMostHands = 25;
    static constexpr int kStrikeLevels = 4;
    static constexpr double kFreePassPercent = 2.5;

    ModeSimulator(const StrategyAnalyzer& analyzer, CardType wild, PlayMode mode, std::uint64_t seed);

    // The strike ladder's return, exact, when every level deals fairly: each
    // level pays `levelReturn` per credit on average and wins with `winChance`.
    static double FairStrikeReturn(double levelReturn, double winChance);

    void Play(int rounds);
    // For the multi-hand machine with `hands` hands in play; the strike ladder ignores it.
    ReturnEstimate Estimate(int hands) const;

private:
    struct Sums {
        double main = 0, extra = 0, mainSq = 0, extraSq = 0, cross = 0;
        std::int64_t rounds = 0;
    };

    void PlayMultiHandRound();
    void PlayStrikeRound();
    void NewDeck();
    CardCode TakeCard(int redrawOdds);
    CardCode ExtraCard();
    void FillExtra(FiveCodes& hand, unsigned held);
    bool IsWild(CardCode card) const { return wild_ != CardType::None && RankOf(card) == wild_; }
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    const StrategyAnalyzer& analyzer_;
    CardType wild_;
    PlayMode mode_;
    std::mt19937_64 random_;
    std::vector<CardCode> deck_;
    Sums sums_;
};
