#pragma once
// A poker table cut down to what the table's adapters over the rules need: a
// live controller with its pay table and bet panel, a game loaded with its
// rule chain, and cards written the way players write them ("As", "Td", "10h").
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Runtime.h"
#include "game/machines/MachineCtrl.h"
#include "game/machines/PayTable.h"
#include "game/machines/Win.h"
#include "game/progress/UIChooseBetPanel.h"

class EvalTable {
public:
    EvalTable() {
        eng::SceneManager& scenes = runtime_.scenes();
        scenes.Register({"Table", {[](eng::Scene& scene) {
                             eng::SceneObject& root = scene.CreateRoot("MachineCtrl");
                             root.AddComponent<MachineCtrl>();
                             root.AddComponent<PayTable>();
                             root.AddComponent<UIChooseBetPanel>();
                         }}});
        scenes.LoadScene(0);
        scenes.ApplyPendingLoad();
        eng::SceneObject& root = *scenes.activeScene()->roots().front();
        ctrl = root.GetComponent<MachineCtrl>();
        payTable = root.GetComponent<PayTable>();
        panel = root.GetComponent<UIChooseBetPanel>();
        ctrl->payTable = payTable;
        ctrl->chooseBetPanel = panel;
    }
    EvalTable(const EvalTable&) = delete;
    EvalTable& operator=(const EvalTable&) = delete;

    // Loads the game as the controller does when it opens one.
    void Load(LevelScene level) {
        payTable->LoadPayTable(level);
        ctrl->wildType = payTable->wildType;
        ctrl->del_checkWin = Win::GetDelegateByTable(*payTable);
    }

    std::vector<Win> Evaluate(std::string_view hand) { return Win::CheckWinUseCardData(Hand(hand)); }
    Win Best(std::string_view hand) {
        Evaluate(hand);
        return Win::GetMaxWin(*payTable);
    }

    // Rank 2-9, T or 10, J, Q, K, A, then suit s, h, c, d (suit index 0-3).
    static CardPtr Card(std::string_view text) {
        const std::string_view ranks = "23456789TJQKA";
        const std::string_view suits = "shcd";
        const bool ten = text.substr(0, 2) == "10";
        const auto rank = static_cast<int>(ten ? 8 : ranks.find(text.front()));
        const auto suit = static_cast<int>(suits.find(text.back()));
        return std::make_shared<const CardData>(static_cast<CardType>(rank), suit);
    }
    static std::vector<CardPtr> Hand(std::string_view text) {
        std::vector<CardPtr> cards;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = std::min(text.find(' ', at), text.size());
            if (end > at) cards.push_back(Card(text.substr(at, end - at)));
            at = end + 1;
        }
        return cards;
    }

    MachineCtrl* ctrl = nullptr;
    PayTable* payTable = nullptr;
    UIChooseBetPanel* panel = nullptr;

private:
    eng::Runtime runtime_;
};
