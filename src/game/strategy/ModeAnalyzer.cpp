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

std::vector<std::int64_t> WinOfClass(const std::vector<std::int64_t>& payOfClass) {
    std::vector<std::int64_t> wins(payOfClass.size());
    std::transform(payOfClass.begin(), payOfClass.end(), wins.begin(), [](std::int64_t pay) { return pay > 0 ? 1 : 0; });
    return wins;
}

std::size_t HandCountIndex(int hands) {
    const auto at = std::find(kMultiPlayHandCounts.begin(), kMultiPlayHandCounts.end(), hands);
    return at == kMultiPlayHandCounts.end() ? kMultiPlayHandCounts.size() - 1
                                            : static_cast<std::size_t>(at - kMultiPlayHandCounts.begin());
}

double Deals() { return static_cast<double>(Combinations::Choose(kDeckSize, kHandSize)); }
}  // namespace

ModeAnalyzer::ModeAnalyzer(const StrategyAnalyzer& analyzer, PlayMode mode, bool worksReturns)
    : analyzer_(analyzer),
      mode_(mode),
      worksReturns_(worksReturns),
      pays_(analyzer.Counts(), analyzer.PayOfClass(kLevel)),
      wins_(analyzer.Counts(), WinOfClass(analyzer.PayOfClass(kLevel))) {}

ModeAnalyzer::~ModeAnalyzer() = default;

bool ModeAnalyzer::Work(const WorkBudget& budget) {
    if (stage_ == Stage::kPays && pays_.Fill(budget)) stage_ = Stage::kWins;
    if (stage_ == Stage::kWins && !budget.Spent() && wins_.Fill(budget))
        stage_ = worksReturns_ ? Stage::kPasses : Stage::kDone;
    const std::vector<DealtClass>& dealt = analyzer_.DealtClasses();
    while (stage_ == Stage::kPasses) {
        for (int n = 0; n < kHandsPerLook && next_ < dealt.size(); ++n) PassOverOneHand(dealt[next_++]);
        if (next_ == dealt.size()) EndPass();
        if (budget.Spent()) break;
    }
    return IsDone();
}

void ModeAnalyzer::PassOverOneHand(const DealtClass& dealt) {
    const hold_math::SubsetRanks ranks = hold_math::RanksOfSubsets(dealt.cards);
    const int dealtClass = analyzer_.Hands().ClassOf(dealt.cards);
    const HoldSums pay = HoldSums::Of(ranks, dealtClass, pays_);
    const HoldSums wins = HoldSums::Of(ranks, dealtClass, wins_);
    const double weight = dealt.weight;
    if (mode_ == PlayMode::MultiPlay) {
        for (std::size_t i = 0; i < kMultiPlayHandCounts.size(); ++i)
            sums_[i] += weight * ModeHolds::BestMultiPlay(pay, wins, kMultiPlayHandCounts[i]).value;
        return;
    }
    const double goOn = strikePass_ == kFirstStrikePass ? 0 : StrikeGoOn(strikePass_);
    sums_[0] += weight * ModeHolds::BestStrike(pay, wins, goOn).value;
}

// The pass's mean over all deals settles one figure; the ladder is worked from its top level down.
void ModeAnalyzer::EndPass() {
    next_ = 0;
    if (mode_ == PlayMode::MultiPlay) {
        for (std::size_t i = 0; i < kMultiPlayHandCounts.size(); ++i)
            multiPlayReturns_[i] = sums_[i] / Deals() / kMultiPlayHandCounts[i];
        stage_ = Stage::kDone;
        return;
    }
    const double mean = sums_[0] / Deals();
    sums_ = {};
    if (strikePass_ == kFirstStrikePass) {
        singleHand_ = mean;
        // The top level: no level above, so it is played as the single hand.
        levelValue_[kStrikeLevels - 1] = std::ldexp(singleHand_, kStrikeLevels - 1);
        strikePass_ = kStrikeLevels - 2;
        return;
    }
    const int level = strikePass_;
    const double pass = PassChance(level);
    // With a pass found while dealing, play moves up whatever the hand: the single hand's best hold.
    const double perLevelPay = (1 - pass) * mean + pass * (singleHand_ + StrikeGoOn(level));
    levelValue_[static_cast<std::size_t>(level)] = std::ldexp(perLevelPay, level);
    if (--strikePass_ < 0) stage_ = Stage::kDone;
}

double ModeAnalyzer::PassChance(int level) const {
    if (level >= kStrikeLevels - 1) return 0;
    return 1 - std::pow(1 - kFreePassPercent / 100, kHandSize);
}

double ModeAnalyzer::StrikeGoOn(int level) const {
    return std::ldexp(levelValue_[static_cast<std::size_t>(level + 1)], -level);
}

double ModeAnalyzer::MultiPlayReturn(int hands) const { return multiPlayReturns_[HandCountIndex(hands)]; }
