/*
 * Builds a small scene with a bet panel, a controller and one machine, then wires them together so
 * that pay tables and win rules can be used without a window. The constructor does the building
 * for one play mode; Open must then be called to choose a game before the controller's table and
 * rule chain are set, and may be called again for another game.
 */
#include "app/RulesTable.h"

#include "app/PreviewMachine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "game/machines/MachineCtrl.h"
#include "game/machines/PayTable.h"
#include "game/machines/Win.h"
#include "game/progress/UIChooseBetPanel.h"
#include "game/scenes/PayTableBuilder.h"

namespace {
constexpr eng::ui::Place kTablePlace{.at = {0, 0}, .size = {700, 620}};

PayTableLook LookOf(PlayMode mode) {
    return mode == PlayMode::NormalPlay ? PayTableLook::OnTable : PayTableLook::Panel;
}
}  // namespace

RulesTable::RulesTable(PlayMode mode) {
    eng::SceneManager& scenes = runtime_.scenes();
    // The lambda captures this and fills the three pointers when the scene is built.
    scenes.Register({"RulesTable", {[this, mode](eng::Scene& scene) {
                         panel_ = &scene.CreateRoot("UIChooseBetPanel").AddComponent<UIChooseBetPanel>();
                         eng::SceneObject& canvas = eng::ui::NewCanvas(scene, "Canvas");
                         eng::SceneObject& table = eng::ui::NewStretched(canvas, "MachineCtrl");
                         ctrl_ = &table.AddComponent<MachineCtrl>();
                         eng::SceneObject& machineObject = eng::ui::NewStretched(table, "PreviewMachine");
                         machine_ = &machineObject.AddComponent<PreviewMachine>();
                         machine_->playMode = mode;
                         machine_->payTable = BuildPayTable(machineObject, kTablePlace, LookOf(mode));
                     }}});
    scenes.LoadScene(0);
    // Has to run before the wiring below, which dereferences ctrl_ and copies the pointers the
    // scene builder sets.
    scenes.ApplyPendingLoad();
    ctrl_->chooseBetPanel = panel_;
    ctrl_->machines = {machine_};
}

RulesTable::~RulesTable() { runtime_.scenes().UnloadAll(); }

PayTable& RulesTable::payTable() const { return *machine_->payTable; }

void RulesTable::Open(LevelScene game, int betId, std::int64_t bet) {
    ctrl_->curBetId = betId;
    panel_->chooseBet = bet;
    ctrl_->curMachine = machine_;
    ctrl_->curLevel = game;
    // The level, bet and game are in place before the reset, and the rule chain is taken from the
    // pay table only after it.
    machine_->ResetMachine(game);
    ctrl_->payTable = machine_->payTable;
    ctrl_->del_checkWin = Win::GetDelegateByTable(payTable());
}
