#pragma once
#include <cstdint>

#include "engine/Runtime.h"
#include "game/cards/LevelScene.h"
#include "game/cards/PlayMode.h"

class MachineCtrl;
class PayTable;
class PreviewMachine;
class UIChooseBetPanel;

// A poker table without a window or a player, for the commands that print
// the rules: the machine controller, a bet ladder and a machine of one play
// mode showing its pay table, in a live scene of its own runtime.
class RulesTable {
public:
    explicit RulesTable(PlayMode mode);
    ~RulesTable();
    RulesTable(const RulesTable&) = delete;
    RulesTable& operator=(const RulesTable&) = delete;

    // Opens the game as the controller does: bet level betId (curBetId), bet
    // coins per credit, the pay table loaded into the view, the rule chain built.
    void Open(LevelScene game, int betId, std::int64_t bet);

    MachineCtrl& ctrl() const { return *ctrl_; }
    PayTable& payTable() const;

private:
    eng::Runtime runtime_;
    MachineCtrl* ctrl_ = nullptr;
    UIChooseBetPanel* panel_ = nullptr;
    PreviewMachine* machine_ = nullptr;
};
