/*
 * Fills three tables of sums over final hands (pay, wins, squared pay), then passes over the dealt
 * classes, adding up the best hold's figures by weight. Work runs this in stages and resumes from
 * stage_, next_ and strikePass_ on the following call. Multi-hand settles all its hand counts in
 * one pass. The ladder takes one pass for the single hand, then one for each level below the top,
 * because a level's best hold depends on the value settled above it. HoldCost prices a single hold
 * from the same tables.
 */
#include "game/strategy/ModeAnalyzer.h"

#include <algorithm>
#include <cmath>

#include "game/strategy/FinalHands.h"
#include "game/strategy/HoldSums.h"
#include "game/strategy/ModeHolds.h"
#include "game/strategy/StrategyAnalyzer.h"
#include "game/strategy/WorkBudget.h"

namespace {
constexpr int kLevel = 1;  // the multi modes pay from level 1
constexpr int kHandsPerLook = 16;

// Keeps each class at its own index, so a pay class number looks up its weight directly.
template <class Weigh>
std::vector<std::int64_t> Weights(const std::vector<std::int64_t>& payOfClass, Weigh&& weigh) {
    std::vector<std::int64_t> weights(payOfClass.size());
    std::transform(payOfClass.begin(), payOfClass.end(), weights.begin(), weigh);
    return weights;
}

// A count that is not offered falls back to the last entry, so the index is in range for any
// input.
std::size_t HandCountIndex(int hands) {
    const auto at = std::find(kMultiPlayHandCounts.begin(), kMultiPlayHandCounts.end(), hands);
    return at == kMultiPlayHandCounts.end() ? kMultiPlayHandCounts.size() - 1
                                            : static_cast<std::size_t>(at - kMultiPlayHandCounts.begin());
}

double Deals() { return static_cast<double>(Combinations::Choose(kDeckSize, kHandSize)); }

double PerDraw(std::int64_t sum, std::int64_t draws) { return static_cast<double>(sum) / static_cast<double>(draws); }

// The mean square of a multi-hand round's return per credit with hold `held`:
// the main hand M and hands - 1 extra hands E, independent given the hold,
// each extra hand refilled as ModeHolds says (so E[E^2] = E[f^2] (1 + p) / 2).
double MultiPlaySquare(const HoldSums& pay, const HoldSums& wins, const HoldSums& squares, unsigned held, int hands) {
    using namespace hold_math;
    // With k extra hands, (M + E1 + ... + Ek)^2 has one M^2, 2k products M*E, k squares E^2 and
    // k(k - 1) products of two different extra hands. For one hand k is 0 and only m2 is left.
    const double m1 = PerDraw(pay.unseen[held], DrawsFor(held));
    const double m2 = PerDraw(squares.unseen[held], DrawsFor(held));
    const double refill = (1 + PerDraw(wins.allOthers[held], DrawsFromAllOthers(held))) / 2;
    const double e1 = PerDraw(pay.allOthers[held], DrawsFromAllOthers(held)) * refill;
    const double e2 = PerDraw(squares.allOthers[held], DrawsFromAllOthers(held)) * refill;
    const double k = hands - 1;
    return (m2 + 2 * k * m1 * e1 + k * e2 + k * (k - 1) * e1 * e1) / (hands * hands);
}
}  // namespace

// The three tables share the counts and differ only in weights: a class paying 9 weighs 9, 1 and
// 81. The analyzer is kept by reference, so it must outlive this object.
ModeAnalyzer::ModeAnalyzer(const StrategyAnalyzer& analyzer, PlayMode mode)
    : analyzer_(analyzer),
      mode_(mode),
      pays_(analyzer.Counts(), analyzer.PayOfClass(kLevel)),
      wins_(analyzer.Counts(), Weights(analyzer.PayOfClass(kLevel), [](std::int64_t pay) { return pay > 0 ? 1 : 0; })),
      paySquares_(analyzer.Counts(), Weights(analyzer.PayOfClass(kLevel), [](std::int64_t pay) { return pay * pay; })) {}

ModeAnalyzer::~ModeAnalyzer() = default;

bool ModeAnalyzer::Work(const WorkBudget& budget) {
    if (stage_ == Stage::kPays && pays_.Fill(budget)) stage_ = Stage::kWins;
    if (stage_ == Stage::kWins && !budget.Spent() && wins_.Fill(budget)) stage_ = Stage::kPaySquares;
    if (stage_ == Stage::kPaySquares && !budget.Spent() && paySquares_.Fill(budget)) stage_ = Stage::kPasses;
    const std::vector<DealtClass>& dealt = analyzer_.DealtClasses();
    // The budget is read after a batch, so a call that gets here advances by at least one batch. A
    // batch may be short at the end of a pass: 134,459 classes leave 11 for the last.
    while (stage_ == Stage::kPasses) {
        for (int n = 0; n < kHandsPerLook && next_ < dealt.size(); ++n) PassOverOneHand(dealt[next_++]);
        if (next_ == dealt.size()) EndPass();
        if (budget.Spent()) break;
    }
    return IsDone();
}

void ModeAnalyzer::PassOverOneHand(const DealtClass& dealt) {
    using namespace hold_math;
    const SubsetRanks ranks = RanksOfSubsets(dealt.cards);
    const int dealtClass = analyzer_.Hands().ClassOf(dealt.cards);
    const HoldSums pay = HoldSums::Of(ranks, dealtClass, pays_);
    const HoldSums wins = HoldSums::Of(ranks, dealtClass, wins_);
    const HoldSums squares = HoldSums::Of(ranks, dealtClass, paySquares_);
    const double weight = dealt.weight;
    if (mode_ == PlayMode::MultiPlay) {
        // Each hand count picks its own hold, since more extra hands shift the balance away from
        // the main hand.
        for (std::size_t i = 0; i < kMultiPlayHandCounts.size(); ++i) {
            const int hands = kMultiPlayHandCounts[i];
            const ModeHolds::Best best = ModeHolds::BestMultiPlay(pay, wins, hands);
            sums_[i].value += weight * best.value;
            sums_[i].square += weight * MultiPlaySquare(pay, wins, squares, best.held, hands);
        }
        return;
    }
    // Level n reads levelValue_[n + 1], which the EndPass before this pass has stored. The first
    // pass has nothing above it, so its hold is chosen on pay alone.
    const double goOn = strikePass_ == kFirstStrikePass ? 0 : StrikeGoOn(strikePass_);
    const ModeHolds::Best best = ModeHolds::BestStrike(pay, wins, goOn);
    PassSums& sums = sums_[0];
    sums.value += weight * best.value;
    sums.pay += weight * PerDraw(pay.unseen[best.held], DrawsFor(best.held));
    sums.square += weight * PerDraw(squares.unseen[best.held], DrawsFor(best.held));
    sums.win += weight * PerDraw(wins.unseen[best.held], DrawsFor(best.held));
}

// The pass's mean over all deals settles one figure; the ladder is worked from its top level down.
void ModeAnalyzer::EndPass() {
    next_ = 0;
    // The class weights add up to the number of deals, so this division turns the weighted sums
    // into means.
    for (PassSums& sums : sums_) sums = {sums.value / Deals(), sums.square / Deals(), sums.pay / Deals(), sums.win / Deals()};
    if (mode_ == PlayMode::MultiPlay) {
        for (std::size_t i = 0; i < kMultiPlayHandCounts.size(); ++i) {
            // The value covers all the hands and is divided by their count here; the square was
            // already divided by hands * hands in MultiPlaySquare.
            multiPlayReturns_[i] = sums_[i].value / kMultiPlayHandCounts[i];
            multiPlaySquares_[i] = sums_[i].square;
        }
        stage_ = Stage::kDone;
        return;
    }
    // Copied out first, because the sums must be back at zero before the next pass adds to them.
    const PassSums level = sums_[0];
    sums_ = {};
    if (strikePass_ == kFirstStrikePass) {
        // The top level: no level above, so it is played as the single hand.
        singleHand_ = level;
        // The top level pays x8, so its mean is scaled by 2^3 and its mean square by 2^6.
        levelValue_[kStrikeLevels - 1] = std::ldexp(level.pay, kStrikeLevels - 1);
        levelSquare_[kStrikeLevels - 1] = std::ldexp(level.square, 2 * (kStrikeLevels - 1));
        strikePass_ = kStrikeLevels - 2;
        return;
    }
    // With a pass found while dealing, play moves up whatever the hand: the single hand's best hold.
    const int n = strikePass_;
    // Five cards at 2.5 in 100 each give 1 - 0.975^5, about 0.119.
    const double pass = PassChance(n);
    const double pay = (1 - pass) * level.pay + pass * singleHand_.pay;
    const double square = (1 - pass) * level.square + pass * singleHand_.square;
    // Play goes on with a pass, or without one when the hand wins.
    const double goesOn = (1 - pass) * level.win + pass;
    const auto above = static_cast<std::size_t>(n + 1);
    levelValue_[static_cast<std::size_t>(n)] = std::ldexp(pay, n) + goesOn * levelValue_[above];
    // The mean of (this level's pay + what follows)^2. The cross term needs no chance of going on,
    // because a hand that pays has won and so goes on anyway; its factor 2 is the extra 1 in n +
    // 1.
    levelSquare_[static_cast<std::size_t>(n)] = std::ldexp(square, 2 * n) +
                                                 std::ldexp(pay, n + 1) * levelValue_[above] +
                                                 goesOn * levelSquare_[above];
    // After level 0 the counter is back at -1, the first pass's value, so the stage has to become
    // done here or the ladder would start over.
    if (--strikePass_ < 0) stage_ = Stage::kDone;
}

double ModeAnalyzer::PassChance(int level) const {
    if (level >= kStrikeLevels - 1) return 0;
    return 1 - std::pow(1 - kFreePassPercent / 100, kHandSize);
}

double ModeAnalyzer::StrikeGoOn(int level) const {
    // Dividing by 2^level undoes this level's multiplier, so the result can be added to
    // unmultiplied pays. If the top level is worth 8p, level 2 sees 8p / 4 = 2p.
    return std::ldexp(levelValue_[static_cast<std::size_t>(level + 1)], -level);
}

double ModeAnalyzer::HoldCost(const FiveCodes& dealt, unsigned held, int hands, int strikeLevel, bool freePass) const {
    // The tables need cards sorted by code, so the hold's bits move with their cards. Codes 40, 3,
    // 22, 10, 51 with only the first held (bit 0) sort to 3, 10, 22, 40, 51, with bit 3 held.
    std::array<int, kHandSize> order{};  // order[j]: the dealt place of the j-th lowest card
    for (int i = 0; i < kHandSize; ++i) order[static_cast<std::size_t>(i)] = i;
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return dealt[static_cast<std::size_t>(a)] < dealt[static_cast<std::size_t>(b)];
    });
    FiveCodes sorted{};
    unsigned sortedHeld = 0;
    for (int j = 0; j < kHandSize; ++j) {
        const int place = order[static_cast<std::size_t>(j)];
        sorted[static_cast<std::size_t>(j)] = dealt[static_cast<std::size_t>(place)];
        if ((held >> place) & 1u) sortedHeld |= 1u << j;
    }
    const hold_math::SubsetRanks ranks = hold_math::RanksOfSubsets(sorted);
    const int dealtClass = analyzer_.Hands().ClassOf(sorted);
    const HoldSums pay = HoldSums::Of(ranks, dealtClass, pays_);
    const HoldSums wins = HoldSums::Of(ranks, dealtClass, wins_);
    if (mode_ == PlayMode::MultiPlay)
        return ModeHolds::BestMultiPlay(pay, wins, hands).value - ModeHolds::MultiPlayValue(pay, wins, sortedHeld, hands);
    // With a pass found, play moves up whatever is held, so winning adds nothing and only this
    // level's pay counts.
    const double goOn = freePass ? 0 : StrikeGoOn(strikeLevel);
    const double perLevelPay = ModeHolds::BestStrike(pay, wins, goOn).value - ModeHolds::StrikeValue(pay, wins, sortedHeld, goOn);
    return std::ldexp(perLevelPay, strikeLevel);
}

double ModeAnalyzer::MultiPlayReturn(int hands) const { return multiPlayReturns_[HandCountIndex(hands)]; }

// Mean square less squared mean, both per credit bet. The ladder's winnings are divided by its 4
// levels, so their square is divided by 16.
double ModeAnalyzer::RoundVariance(int hands) const {
    if (mode_ == PlayMode::MultiPlay) {
        const std::size_t i = HandCountIndex(hands);
        return multiPlaySquares_[i] - multiPlayReturns_[i] * multiPlayReturns_[i];
    }
    const double mean = StrikeReturn();
    return levelSquare_[0] / (kStrikeLevels * kStrikeLevels) - mean * mean;
}
