/*
 * Answers what a hand would win by running the real evaluator on it. That evaluator works on
 * shared static lists and the controller's bet level, so each question saves them, overwrites them
 * and puts them back.
 */
#include "game/cards/TableRules.h"

#include <memory>
#include <vector>

#include "game/cards/CardData.h"
#include "game/cards/PayTable.h"
#include "game/cards/Win.h"
#include "game/cards/MachineCtrl.h"

namespace {
// Puts back what an evaluation overwrites, so a hand in play keeps its result.
class EvaluatorState {
public:
    explicit EvaluatorState(MachineCtrl& ctrl)
        : ctrl_(ctrl), betId_(ctrl.curBetId), wins_(Win::listWins), cards_(Win::checkCards) {}
    ~EvaluatorState() {
        ctrl_.curBetId = betId_;
        Win::listWins = std::move(wins_);
        Win::checkCards = std::move(cards_);
    }
    EvaluatorState(const EvaluatorState&) = delete;
    EvaluatorState& operator=(const EvaluatorState&) = delete;

private:
    MachineCtrl& ctrl_;
    int betId_;
    std::vector<Win> wins_;
    std::vector<CardPtr> cards_;
};
}  // namespace

// Table and wild rank are copied here, but BestWin reads the controller's live ones, so make a new
// object after another game is loaded.
TableRules::TableRules(MachineCtrl& ctrl, int levelCount)
    : ctrl_(ctrl),
      table_(ctrl.payTable ? ctrl.payTable->dicWin : WinPayMap{}),
      wild_(ctrl.wildType),
      levelCount_(levelCount) {}

WinType TableRules::BestWin(const FiveCodes& hand, int level) const {
    if (!ctrl_.payTable) return WinType::NONE;
    // Must come before the bet level changes; its destructor runs after the result is computed.
    const EvaluatorState restore(ctrl_);
    std::vector<CardPtr> cards;
    for (CardCode code : hand) cards.push_back(std::make_shared<const CardData>(RankOf(code), SuitOf(code)));
    ctrl_.curBetId = level;
    Win::CheckWinUseCardData(cards);
    return Win::GetMaxWin(*ctrl_.payTable).winType;
}
