// The multi modes' returns, checked against their own simulation:
//   mode_check exact GAME
//       the exact return of a fairly dealt game at each hand count (multi-hand) or of its ladder
//   mode_check simulate GAME HANDS ROUNDS
//       the simulated return over ROUNDS rounds (shared over the threads), with its 95 % range
//   mode_check coverage GAME HANDS SEEDS ROUNDS [REFERENCE_ROUNDS]
//       how often the range shown after ROUNDS rounds holds the true return, over SEEDS seeds;
//       the true return is the exact one, or for a wild game the mean of REFERENCE_ROUNDS more
//       rounds from other seeds
// HANDS is ignored by a strike game. Uses up to 6 threads.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "game/poker/ModeOfGame.h"
#include "game/poker/PayTableCatalogue.h"
#include "game/strategy/EvaluatorRules.h"
#include "game/strategy/ModeAnalyzer.h"
#include "game/strategy/ModeSimulator.h"
#include "game/strategy/StrategyAnalyzer.h"
#include "game/strategy/WorkBudget.h"

namespace {
// Also the number of parts, each with its own seed, that Simulate splits its rounds into, so
// another value changes the simulated figures and not just the speed.
constexpr int kThreads = 6;

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Holds what a command needs for one game, built in order: rules from the pay table, the analyzer
// from the rules, the modes from the analyzer. The members are declared in that order too, so they
// are destroyed in reverse and none outlives what it was built from.
struct Game {
    explicit Game(LevelScene game) : mode(ModeOfGame(game)) {
        const GameTable table = PayTableCatalogue::GetBuilder(game)();
        wild = table.wild;
        rules = std::make_unique<EvaluatorRules>(table.rows, table.wild, 1);
        const auto start = std::chrono::steady_clock::now();
        analyzer = std::make_unique<StrategyAnalyzer>(*rules);
        modes = std::make_unique<ModeAnalyzer>(*analyzer, mode);
        // The work is done here with no budget, on one thread, before the commands let several
        // simulators share modes.
        modes->Work(WorkBudget::Unlimited());
        std::printf("tables and exact passes: %.3f s\n", Seconds(start));
    }
    double Exact(int hands) const {
        // The strike return is one figure for the whole ladder, so hands plays no part in it.
        return mode == PlayMode::MultiStrike ? modes->StrikeReturn() : modes->MultiPlayReturn(hands);
    }

    PlayMode mode;
    CardType wild = CardType::None;
    std::unique_ptr<EvaluatorRules> rules;
    std::unique_ptr<StrategyAnalyzer> analyzer;
    std::unique_ptr<ModeAnalyzer> modes;
};

// Runs work(i) for i in [0, count) over the threads.
template <class Work>
void InParallel(int count, Work&& work) {
    // Thread t takes t, t + 6, t + 12 and so on: with a count of 14, thread 0 runs 0, 6 and 12,
    // and thread 2 runs 2 and 8. Nothing is locked, so work must write only to what belongs to its
    // own index. The joins below must come before the return, as the threads hold references to
    // work and count.
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = t; i < count; i += kThreads) work(i);
        });
    for (std::thread& thread : threads) thread.join();
}

// Plays one simulator per thread, on seeds firstSeed to firstSeed + 5, and pools their estimates
// into one. Callers keep their seed ranges apart so that runs meant to be independent don't repeat
// the same deals.
ReturnEstimate Simulate(const Game& game, int hands, std::int64_t rounds, std::uint64_t firstSeed) {
    std::vector<ReturnEstimate> parts(kThreads);
    InParallel(kThreads, [&](int i) {
        ModeSimulator simulator(*game.modes, game.wild, game.mode, hands, firstSeed + static_cast<std::uint64_t>(i));
        simulator.Play(static_cast<int>(rounds / kThreads));
        parts[static_cast<std::size_t>(i)] = simulator.Estimate();
    });
    // The parts weigh the same because each plays the same number of rounds. A part's standard
    // error is recovered from its 95 % range, whose half width is 1.959964 standard errors. The
    // variance of a mean of six independent parts is the sum of their variances over 36: six parts
    // with an error of 0.006 give 0.000006, an error of about 0.00245 and a half width of about
    // 0.0048.
    double mean = 0, variance = 0;
    for (const ReturnEstimate& part : parts) {
        mean += part.mean / kThreads;
        const double se = (part.high - part.mean) / 1.959964;
        variance += se * se / (kThreads * kThreads);
    }
    const double half = 1.959964 * std::sqrt(variance);
    return {mean, mean - half, mean + half, rounds};
}

int Exact(const Game& game) {
    // The argument 1 is a placeholder, since a strike game ignores the hand count. The loop below
    // prints nothing for such a game.
    if (game.mode == PlayMode::MultiStrike) std::printf("ladder return=%.6f\n", game.Exact(1));
    for (int hands : kMultiPlayHandCounts)
        if (game.mode == PlayMode::MultiPlay) std::printf("hands=%d return=%.6f\n", hands, game.Exact(hands));
    return 0;
}

int SimulateCommand(const Game& game, int hands, std::int64_t rounds) {
    const auto start = std::chrono::steady_clock::now();
    // A separate run just for the spread of single rounds, capped at a million. Its seed 7 lies
    // outside the 1000 to 1005 used for the estimate below.
    ModeSimulator spread(*game.modes, game.wild, game.mode, hands, 7);
    spread.Play(static_cast<int>(std::min<std::int64_t>(rounds, 1'000'000)));
    std::printf("round's standard deviation: %.4f in 1,000,000 rounds, %.4f under fair dealing\n",
                std::sqrt(spread.RoundsVariance()), std::sqrt(game.modes->RoundVariance(hands)));
    const ReturnEstimate e = Simulate(game, hands, rounds, 1000);
    std::printf("hands=%d rounds=%lld simulated=%.6f range=[%.6f, %.6f] exact=%.6f inside=%s (%.1f s)\n", hands,
                static_cast<long long>(rounds), e.mean, e.low, e.high, game.Exact(hands),
                e.low < game.Exact(hands) && game.Exact(hands) < e.high ? "yes" : "NO", Seconds(start));
    return 0;
}

int Coverage(const Game& game, int hands, int seeds, int rounds, std::int64_t referenceRounds) {
    const auto start = std::chrono::steady_clock::now();
    // Stands as the truth for a game without a wild card; a wild game replaces it with the
    // reference mean.
    double truth = game.Exact(hands);
    if (game.wild != CardType::None) {
        // The reference uses seeds 1,000,000 to 1,000,005 while the runs under test start from 1,
        // so the two stay apart as long as fewer than a million seeds are asked for.
        const ReturnEstimate reference = Simulate(game, hands, referenceRounds, 1'000'000);
        truth = reference.mean;
        std::printf("reference: %.6f +- %.6f from %lld rounds\n", truth, reference.high - truth,
                    static_cast<long long>(referenceRounds));
    }
    // Sized before the threads start, so each seed writes its own element and the vector never
    // reallocates under them.
    std::vector<ReturnEstimate> shown(static_cast<std::size_t>(seeds));
    InParallel(seeds, [&](int seed) {
        ModeSimulator simulator(*game.modes, game.wild, game.mode, hands, static_cast<std::uint64_t>(seed) + 1);
        simulator.Play(rounds);
        shown[static_cast<std::size_t>(seed)] = simulator.Estimate();
    });
    // A range that touches the truth counts as holding it. With sound 95 % ranges, 200 seeds
    // should give about 190 covered.
    const auto covers = std::count_if(shown.begin(), shown.end(),
                                      [&](const ReturnEstimate& e) { return e.low <= truth && truth <= e.high; });
    // Averages the full width from low to high, which is twice the distance on either side of the
    // mean.
    double width = 0;
    for (const ReturnEstimate& e : shown) width += (e.high - e.low) / seeds;
    std::printf("hands=%d rounds=%d seeds=%d covered=%lld (%.1f %%) mean width=%.4f truth=%.6f (%.1f s)\n", hands,
                rounds, seeds, static_cast<long long>(covers), 100.0 * static_cast<double>(covers) / seeds, width,
                truth, Seconds(start));
    return 0;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: mode_check exact GAME\n"
                 "       mode_check simulate GAME HANDS ROUNDS\n"
                 "       mode_check coverage GAME HANDS SEEDS ROUNDS [REFERENCE_ROUNDS]\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const std::string command = argv[1];
    const auto game = EnumFromName<LevelScene>(argv[2]);
    // The empty result is tested first, so an unknown name is never dereferenced. Normal play has
    // neither hand counts nor a ladder to check.
    if (!game || ModeOfGame(*game) == PlayMode::NormalPlay) {
        std::fprintf(stderr, "mode_check: %s is no game of the multi modes\n", argv[2]);
        return 2;
    }
    // The tables are computed here, ahead of the commands, so the times they print leave this part
    // out.
    const Game played(*game);
    if (command == "exact") return Exact(played);
    if (command == "simulate" && argc == 5) return SimulateCommand(played, std::stoi(argv[3]), std::stoll(argv[4]));
    // The program name and the command count towards argc, so four values after the command make
    // 6. A seventh entry sets the reference rounds, which matter just for wild games; otherwise 20
    // million are played.
    if (command == "coverage" && argc >= 6)
        return Coverage(played, std::stoi(argv[3]), std::stoi(argv[4]), std::stoi(argv[5]),
                        argc > 6 ? std::stoll(argv[6]) : 20'000'000);
    return Usage();
}
