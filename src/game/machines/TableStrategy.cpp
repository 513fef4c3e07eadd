#include "game/machines/TableStrategy.h"

#include <algorithm>
#include <tuple>

#include "engine/core/RuntimeContext.h"
#include "engine/core/SceneObject.h"
#include "game/machines/MachineCtrl.h"
#include "game/machines/PayTable.h"
#include "game/strategy/EvaluatorRules.h"
#include "game/strategy/ModeAnalyzer.h"
#include "game/strategy/StrategyAnalyzer.h"
#include "game/strategy/WorkBudget.h"

namespace {
constexpr int kTableLevels = 5;
constexpr int kModeLevels = 1;
constexpr std::uint64_t kSimulationSeed = 20261224;
// The simulation plays this many rounds, open panel or not, before its
// figure is shown, and more only while the pays panel is open.
constexpr std::int64_t kFirstShownRounds = 20000;
// Enough: the range is this narrow, or this many rounds are played.
constexpr double kSharpEnough = 0.004;
constexpr std::int64_t kMostRounds = 2'000'000;

int LevelCountOf(PlayMode mode) { return mode == PlayMode::NormalPlay ? kTableLevels : kModeLevels; }

bool IsSettled(const ReturnEstimate& e) { return e.high - e.low < kSharpEnough || e.rounds >= kMostRounds; }
}  // namespace

struct TableStrategy::Kept {
    LevelScene game = LevelScene::LoadScene;
    PlayMode mode = PlayMode::NormalPlay;
    CardType wild = CardType::None;
    eng::Ref<PayTable> table;
    std::unique_ptr<EvaluatorRules> rules;
    std::unique_ptr<StrategyAnalyzer> analyzer;
    std::unique_ptr<ModeAnalyzer> modeAnalyzer;
    std::unique_ptr<ModeSimulator> simulator;
    int simulatedHands = 0;
    // Per game, mode and hand count (1 for the ladder).
    std::map<std::tuple<LevelScene, PlayMode, int>, ModeReturnFigure> returns;
};

TableStrategy::Kept& TableStrategy::kept() { return eng::RuntimeContext::Current().Get<Kept>(); }

void TableStrategy::Prepare(PayTable& table, LevelScene game, PlayMode mode) {
    if (!MachineCtrl::instance()) return;
    Kept& k = kept();
    const bool same = k.analyzer && k.game == game && k.mode == mode && (k.analyzer->IsBuilt() || k.table == &table);
    if (same) return;
    Forget(k);
    k.game = game;
    k.mode = mode;
    k.wild = table.wildType;
    k.table = &table;
    k.rules = std::make_unique<EvaluatorRules>(table.dicWin, table.wildType, LevelCountOf(mode));
    k.analyzer = std::make_unique<StrategyAnalyzer>(*k.rules, StrategyAnalyzer::Later::kBuild);
}

// One analyzer's tables at a time; the returns stay.
void TableStrategy::Forget(Kept& k) {
    k.simulator.reset();
    k.modeAnalyzer.reset();
    k.analyzer.reset();
    k.rules.reset();
    k.table = nullptr;
    k.simulatedHands = 0;
}

void TableStrategy::Work(const WorkBudget& budget) {
    Kept& k = kept();
    if (!k.analyzer) return;
    if (!BuildAnalyzer(k, budget) || k.mode == PlayMode::NormalPlay) return;
    if (WorkModeReturns(k, budget)) Simulate(k);
}

bool TableStrategy::BuildAnalyzer(Kept& k, const WorkBudget& budget) {
    if (k.analyzer->IsBuilt()) return true;
    // A table gone takes its half-built tables with it.
    if (!k.table || !MachineCtrl::instance()) {
        Forget(k);
        return false;
    }
    if (!k.analyzer->Build(budget)) return false;
    k.rules.reset();
    return true;
}

bool TableStrategy::WorkModeReturns(Kept& k, const WorkBudget& budget) {
    // Kept for the holds' costs as well as the returns; a wild game is
    // simulated, holding as is best under fair dealing and allowing for that play's spread.
    if (!k.modeAnalyzer) k.modeAnalyzer = std::make_unique<ModeAnalyzer>(*k.analyzer, k.mode);
    if (!k.modeAnalyzer->IsDone() && !k.modeAnalyzer->Work(budget)) return false;
    if (k.wild != CardType::None) return true;
    if (k.returns.contains({k.game, k.mode, k.mode == PlayMode::MultiStrike ? 1 : kMultiPlayHandCounts.back()})) return false;
    if (k.mode == PlayMode::MultiStrike)
        k.returns[{k.game, k.mode, 1}] = {true, {k.modeAnalyzer->StrikeReturn(), 0, 0, 0}};
    else
        for (int hands : kMultiPlayHandCounts)
            k.returns[{k.game, k.mode, hands}] = {true, {k.modeAnalyzer->MultiPlayReturn(hands), 0, 0, 0}};
    return false;
}

// A few thousand rounds whatever the player does; more only while the pays
// panel is open, until the range is narrow.
void TableStrategy::Simulate(Kept& k) {
    const int hands = k.mode == PlayMode::MultiPlay && k.table ? k.table->handsInPlay : 1;
    const auto key = std::make_tuple(k.game, k.mode, hands);
    const auto known = k.returns.find(key);
    if (known != k.returns.end() && IsSettled(known->second.estimate)) return;
    if (!k.simulator || k.simulatedHands != hands) {
        k.simulator = std::make_unique<ModeSimulator>(*k.modeAnalyzer, k.wild, k.mode, hands, kSimulationSeed);
        k.simulatedHands = hands;
    }
    const bool panelOpen = k.table && k.table->gameObject().activeInHierarchy();
    if (k.simulator->Rounds() >= kFirstShownRounds && !panelOpen) return;
    k.simulator->Play(WorkBudget(kSimulationSlice));
    if (k.simulator->Rounds() >= kFirstShownRounds) k.returns[key] = {false, k.simulator->Estimate()};
}

const ModeAnalyzer* TableStrategy::ModeReady(LevelScene game, PlayMode mode) {
    const Kept& k = kept();
    const bool ready = k.modeAnalyzer && k.game == game && k.mode == mode && k.modeAnalyzer->IsDone();
    return ready ? k.modeAnalyzer.get() : nullptr;
}

const StrategyAnalyzer* TableStrategy::Ready(LevelScene game, int levelCount) {
    const Kept& k = kept();
    const bool ready = k.analyzer && k.game == game && LevelCountOf(k.mode) == levelCount && k.analyzer->IsBuilt();
    return ready ? k.analyzer.get() : nullptr;
}

std::optional<ModeReturnFigure> TableStrategy::ModeReturn(LevelScene game, PlayMode mode, int hands) {
    const Kept& k = kept();
    const auto known = k.returns.find({game, mode, mode == PlayMode::MultiPlay ? hands : 1});
    if (known == k.returns.end()) return std::nullopt;
    return known->second;
}
