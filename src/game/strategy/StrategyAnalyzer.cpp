/*
 * Works out the exact worth of each hold and the return of perfect play from counts of five-card
 * hands per pay class. Build first classifies the final hands, then counts them for sets of up to
 * four cards; the queries read those two tables and need both finished. HoldValues ranks the holds
 * of one hand, while Solve takes the best hold of each dealt class and weights it by the deals the
 * class stands for. Both work on sorted cards and use inclusion-exclusion to leave out draws that
 * would return a discarded card.
 */
#include "game/strategy/StrategyAnalyzer.h"

#include <algorithm>
#include <array>
#include <bit>

#include "game/strategy/Combinations.h"
#include "game/strategy/FinalHands.h"
#include "game/strategy/HandRules.h"
#include "game/strategy/HoldMath.h"
#include "game/strategy/SubsetCounts.h"
#include "game/strategy/WorkBudget.h"

namespace {
using namespace hold_math;

// Exact comparison of the two holds' pay sums per draw.
bool Better(const SubsetValues& values, unsigned a, unsigned b) {
    // Cross-multiplying compares the averages in whole numbers, free of rounding. Four cards held
    // with a sum of 94 over 47 draws beat a pat hand paying 1, since 94 * 1 > 1 * 47.
    return values[a] * DrawsFor(b) > values[b] * DrawsFor(a);
}

unsigned BestHold(const SubsetValues& values) {
    unsigned best = 0;
    // Only a strictly better hold replaces the best, so a tie goes to the lowest mask.
    for (unsigned mask = 1; mask < kHolds; ++mask)
        if (Better(values, mask, best)) best = mask;
    return best;
}

// Mirrors the bits so that the first card weighs most and numbers sort as the mask texts do: held
// 1 is \"10000\" and gives 16, held 2 is \"01000\" and gives 8.
unsigned MaskTextOrder(unsigned held) {
    unsigned order = 0;
    for (int i = 0; i < kHandSize; ++i)
        if (held & (1u << i)) order |= 1u << (kHandSize - 1 - i);
    return order;
}
}  // namespace

std::string HoldValue::MaskText() const {
    std::string text(kHandSize, '0');
    for (int i = 0; i < kHandSize; ++i)
        if (held & (1u << i)) text[static_cast<std::size_t>(i)] = '1';
    return text;
}

StrategyAnalyzer::StrategyAnalyzer(const HandRules& rules) : StrategyAnalyzer(rules, Later::kBuild) {
    Build(WorkBudget::Unlimited());
}

StrategyAnalyzer::StrategyAnalyzer(const HandRules& rules, Later)
    : rules_(&rules),
      table_(rules.Table()),
      levels_(std::clamp(rules.LevelCount(), 1, FinalHands::kMaxLevels)),
      dealtClasses_(SuitClasses()),
      hands_(std::make_unique<FinalHands>(rules.WildRank())) {}

// Can be called again until it returns true; each stage takes up its own work where it stopped.
// Classification must finish first, as the count table is sized by the number of classes.
bool StrategyAnalyzer::Build(const WorkBudget& budget) {
    if (!rules_) return true;
    if (!hands_->Classify(*rules_, budget)) return false;
    if (!counts_) counts_ = std::make_unique<SubsetCounts>(hands_->ClassCount());
    if (!counts_->Count(*hands_, budget)) return false;
    // A null pointer marks the tables as whole: IsBuilt tests it, later calls return at once, and
    // the rules are no longer needed.
    rules_ = nullptr;
    return true;
}

StrategyAnalyzer::~StrategyAnalyzer() = default;

std::vector<std::int64_t> StrategyAnalyzer::PayOfClass(int level) const {
    std::vector<std::int64_t> pay(static_cast<std::size_t>(hands_->ClassCount()), 0);
    // Classes whose win has no row in the pay table keep a pay of 0. Levels start at 1, so a
    // level's pay sits at index level - 1.
    for (int c = 0; c < hands_->ClassCount(); ++c)
        if (const PayRow* row = table_.Find(hands_->WinOf(c, level)))
            pay[static_cast<std::size_t>(c)] = (*row)[static_cast<std::size_t>(level - 1)];
    return pay;
}

WinType StrategyAnalyzer::FinalWin(const FiveCodes& hand, int level) const {
    // The class lookup takes sorted cards, so a copy is sorted and the caller's hand keeps its
    // order.
    FiveCodes sorted = hand;
    std::sort(sorted.begin(), sorted.end());
    return hands_->WinOf(hands_->ClassOf(sorted), level);
}

std::int64_t StrategyAnalyzer::FinalPay(const FiveCodes& hand, int level) const {
    const PayRow* row = table_.Find(FinalWin(hand, level));
    return row ? (*row)[static_cast<std::size_t>(level - 1)] : 0;
}

std::vector<HoldValue> StrategyAnalyzer::HoldValues(const FiveCodes& dealt, int level) const {
    std::array<int, kHandSize> order{};  // order[j]: the dealt place of the j-th lowest card
    for (int i = 0; i < kHandSize; ++i) order[static_cast<std::size_t>(i)] = i;
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return dealt[static_cast<std::size_t>(a)] < dealt[static_cast<std::size_t>(b)];
    });
    FiveCodes sorted{};
    for (int j = 0; j < kHandSize; ++j) sorted[static_cast<std::size_t>(j)] = dealt[static_cast<std::size_t>(order[static_cast<std::size_t>(j)])];

    const std::vector<std::int64_t> pay = PayOfClass(level);
    const SubsetRanks ranks = RanksOfSubsets(sorted);
    SubsetValues values{};
    // The counts cover sets of at most four cards, so the fully held hand gets its value straight
    // from its own class.
    values[kAllHeld] = pay[static_cast<std::size_t>(hands_->ClassOf(sorted))];
    for (unsigned mask = 0; mask < kAllHeld; ++mask) values[mask] = counts_->PaySum(SizeOf(mask), ranks[mask], pay);
    // Until this step each sum also includes hands that hold some of the discarded cards, which
    // cannot be drawn again.
    ExcludeDiscards(values);

    std::vector<HoldValue> holds;
    for (unsigned mask = 0; mask < kHolds; ++mask) {
        HoldValue hold;
        // Turns sorted places back into dealt ones: if the lowest card was dealt at place 3,
        // order[0] is 3 and bit 0 of the mask becomes bit 3 of held.
        for (int j = 0; j < kHandSize; ++j)
            if (mask & (1u << j)) hold.held |= 1u << order[static_cast<std::size_t>(j)];
        // Dividing by the level gives the pay per credit bet: a sum of 94 over 47 draws at level 2
        // is worth 1.
        hold.ev = static_cast<double>(values[mask]) / static_cast<double>(DrawsFor(mask)) / level;
        holds.push_back(hold);
    }
    std::sort(holds.begin(), holds.end(), [](const HoldValue& a, const HoldValue& b) {
        if (a.ev != b.ev) return a.ev > b.ev;
        return MaskTextOrder(a.held) < MaskTextOrder(b.held);
    });
    return holds;
}

PerfectPlay StrategyAnalyzer::Solve(int level) const {
    const std::vector<std::int64_t> pay = PayOfClass(level);
    // Dealt classes share many of their subsets, so each set's pay sum is computed once here and
    // only looked up in the loop below.
    std::array<std::vector<std::int64_t>, kHandSize> setPays;
    for (int size = 0; size < kHandSize; ++size) {
        auto& sums = setPays[static_cast<std::size_t>(size)];
        sums.resize(static_cast<std::size_t>(Combinations::Choose(kDeckSize, size)));
        for (std::size_t rank = 0; rank < sums.size(); ++rank)
            sums[rank] = counts_->PaySum(size, static_cast<std::uint32_t>(rank), pay);
    }

    const auto classes = static_cast<std::size_t>(hands_->ClassCount());
    std::vector<double> classOdds(classes, 0);
    std::vector<std::int64_t> outcome(classes);
    double paySum = 0;
    for (const DealtClass& dealt : dealtClasses_) {
        const SubsetRanks ranks = RanksOfSubsets(dealt.cards);
        SubsetValues values{};
        const auto dealtClass = static_cast<std::size_t>(hands_->ClassOf(dealt.cards));
        values[kAllHeld] = pay[dealtClass];
        for (unsigned mask = 0; mask < kAllHeld; ++mask)
            values[mask] = setPays[static_cast<std::size_t>(SizeOf(mask))][ranks[mask]];
        ExcludeDiscards(values);
        const unsigned best = BestHold(values);
        const double share = static_cast<double>(dealt.weight) / static_cast<double>(DrawsFor(best));
        paySum += share * static_cast<double>(values[best]);

        std::fill(outcome.begin(), outcome.end(), 0);
        // Visits just the masks containing best: for best = 5 they are 5, 7, 13, 15, 21, 23, 29
        // and 31, and the next value, 37, ends the loop.
        for (unsigned mask = best; mask < kHolds; mask = (mask + 1) | best) {
            // Sets with an odd number of discards added back are subtracted. With four cards held,
            // the 48 hands containing them lose the dealt hand itself, leaving 47 draws.
            const std::int64_t sign = SizeOf(mask ^ best) % 2 ? -1 : 1;
            if (mask == kAllHeld)
                outcome[dealtClass] += sign;
            else
                counts_->AddCounts(SizeOf(mask), ranks[mask], sign, outcome);
        }
        for (std::size_t c = 0; c < classes; ++c) classOdds[c] += share * static_cast<double>(outcome[c]);
    }

    const auto deals = static_cast<double>(Combinations::Choose(kDeckSize, kHandSize));
    PerfectPlay play;
    play.returnRate = paySum / deals / level;
    for (const auto& [type, pays] : table_) {
        RowOdds row{type, 0, 0};
        for (std::size_t c = 0; c < classes; ++c)
            if (hands_->WinOf(static_cast<int>(c), level) == type) row.probability += classOdds[c] / deals;
        row.contribution = row.probability * static_cast<double>(pays[static_cast<std::size_t>(level - 1)]) / level;
        play.rows.push_back(row);
    }
    for (std::size_t c = 0; c < classes; ++c)
        if (hands_->WinOf(static_cast<int>(c), level) == WinType::NONE) play.noneProbability += classOdds[c] / deals;
    return play;
}
