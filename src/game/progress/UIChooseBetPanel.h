#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/cards/MyDelegate.h"

// The bet ladder: thirty fixed bets, the ones the player level unlocks, and
// the chosen one, which is the coins per credit of every machine.
class UIChooseBetPanel : public eng::Component {
public:
    static constexpr std::int64_t kStartBet = 100;
    // Rung 28 follows the millions' 1, 2.5, 3, 5, 7.5 steps: 30,000,000.
    static constexpr std::array<std::int64_t, 30> kBetLadder{
        100,      200,      300,      500,      750,        //
        1000,     2000,     3000,     5000,     7500,       //
        10000,    20000,    30000,    50000,    75000,      //
        100000,   200000,   300000,   500000,   750000,     //
        1000000,  2500000,  3000000,  5000000,  7500000,    //
        10000000, 25000000, 30000000, 50000000, 100000000,  //
    };

    static eng::Ref<UIChooseBetPanel> instance;
    std::vector<std::int64_t> playerBetList;  // the unlocked rungs, bottom first
    MyDelegate<std::int64_t> del_updateChooseBet;
    std::int64_t chooseBet = kStartBet;
    std::vector<std::int64_t> betData{kBetLadder.begin(), kBetLadder.end()};

    std::int64_t ChooseBet() const { return chooseBet; }
    // The bet offsetIndex rungs above the chosen one, held at the top rung.
    std::int64_t GetNextBet(int offsetIndex) const;
    bool CheckMaxBet() const;
    // How many unlocked rungs lie above the chosen one.
    int GetCurBetDisToMaxBet() const;
    // Unlocks the bottom rungs that a player of this level may bet.
    void UpdatePlayerBetList(int playerLevel);
    // A new rung every fourth level: floor(level / 4) + 1 rungs, at most all of them.
    static int UnlockedRungCount(int playerLevel);

    void Awake() override;
    void OnDestroy() override;

private:
    // The first rung holding the chosen bet; -1 when none does.
    int CurBetIndex() const;
};
