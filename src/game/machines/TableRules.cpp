#include "game/machines/TableRules.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "game/cards/CardData.h"
#include "game/machines/MachineCtrl.h"
#include "game/machines/PayTable.h"
#include "game/machines/Win.h"

namespace {
// Lends the controller to one question and puts back what the evaluator
// overwrites, so a hand in play keeps its result.
class LentController {
public:
    LentController(MachineCtrl& ctrl, PayTable& table, const LevelDelegate& chain)
        : ctrl_(ctrl),
          table_(ctrl.payTable),
          chain_(ctrl.del_checkWin),
          betId_(ctrl.curBetId),
          wins_(Win::listWins),
          cards_(Win::checkCards) {
        ctrl.payTable = &table;
        ctrl.del_checkWin = chain;
    }
    ~LentController() {
        ctrl_.payTable = table_;
        ctrl_.del_checkWin = std::move(chain_);
        ctrl_.curBetId = betId_;
        Win::listWins = std::move(wins_);
        Win::checkCards = std::move(cards_);
    }
    LentController(const LentController&) = delete;
    LentController& operator=(const LentController&) = delete;

private:
    MachineCtrl& ctrl_;
    eng::Ref<PayTable> table_;
    LevelDelegate chain_;
    int betId_;
    std::vector<Win> wins_;
    std::vector<CardPtr> cards_;
};
}  // namespace

TableRules::TableRules(MachineCtrl& ctrl, PayTable& payTable, int levelCount)
    : ctrl_(ctrl),
      payTable_(payTable),
      chain_(Win::GetDelegateByTable(payTable)),
      table_(payTable.dicWin),
      wild_(ctrl.wildType),
      levelCount_(std::clamp(levelCount, 1, kMaxLevels)) {}

// One evaluation lists the wins; each level then prices them as the machine
// does at that level and takes the machine's best of them.
HandRules::LevelWins TableRules::BestWins(const FiveCodes& hand) const {
    const LentController lent(ctrl_, payTable_, chain_);
    std::vector<CardPtr> cards;
    for (CardCode code : hand) cards.push_back(std::make_shared<const CardData>(RankOf(code), SuitOf(code)));
    ctrl_.curBetId = 1;
    const std::vector<Win> found = Win::CheckWinUseCardData(cards);
    LevelWins best{};
    for (int level = 1; level <= levelCount_; ++level) {
        ctrl_.curBetId = level;
        Win::listWins.clear();
        for (const Win& win : found) Win::AddWinToWinList(win.winType, payTable_);
        best[static_cast<std::size_t>(level - 1)] = Win::GetMaxWin(payTable_).winType;
    }
    return best;
}
